#pragma once

#include "core/Value.h"
#include "platform/App.h"

#include <QString>

#include <array>

namespace launcher {

// The launcher's fifty entries, numbered 1 to 50 as the launcher numbers them (element 0 is
// unused), and the bar's settings kept with them in "Launcher.vlm".
struct LauncherEntries {
    static constexpr int Count = 50;
    // 0 empty, 1 folder, 2 file, 3 mail address, 4 web address.
    std::array<qint16, 51> LaunchKind{};
    std::array<QString, 51> LaunchFolder{}; // the folder the entry was registered from (every kind)
    std::array<QString, 51> LaunchTarget{}; // the folder, the file's full path, the address
    std::array<QString, 51> LaunchTitle{};  // shown in the bar's caption under the mouse
    std::array<qint16, 51> LaunchAtStart{}; // 1: started with the program

    core::Value LauncherLeft;      // twips; empty until first kept
    core::Value LauncherTop;       // twips
    core::Value LauncherStartPage; // the page the bar opens on; only ever written back as read
    qint16 LauncherSpare = 0;      // written back as read
};

// What the bar is doing, in memory only.
struct LauncherWork {
    int LauncherPage = 1;
    int LaunchButtonIndex = 999;
    int LaunchNo = 0;
    int NewLaunchKind = 0;
    int LaunchDeleteMode = 0;
    qint16 GomibakoCount = 0;
    int LaunchCaptionCount = 0;
    QString LastLaunchFile;
    // The files could not take the last change: what is in memory is newer, and is not read over.
    bool unsaved = false;
    // A save that failed has been told once; told again only after one has succeeded.
    bool saveFailureTold = false;
};

inline LauncherEntries& launcherEntries(platform::App& app) { return app.state<LauncherEntries>(); }
inline LauncherWork& launcherWork(platform::App& app) { return app.state<LauncherWork>(); }

// The entry's fields as the registration gives them.
struct NewEntry {
    int kind = 0;
    QString folder;
    QString target;
    QString title;
    bool atStart = false;
};

} // namespace launcher
