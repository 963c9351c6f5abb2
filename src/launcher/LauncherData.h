#pragma once

#include "launcher/LauncherEntries.h"

#include <QString>

namespace platform {
class App;
}

namespace launcher {

// The entries' two files in the program folder: "Launcher.vlm" (a record per entry, then the
// bar's left, top, start page and a spare number) and "LcName.vlm" (a title per line).
inline constexpr char16_t LauncherFile[] = u"Launcher.vlm";
inline constexpr char16_t TitleFile[] = u"LcName.vlm";

// The files' texts, and back. A text written by an older version, damaged or short gives what it
// holds; every line it lacks or that cannot be read leaves that entry or setting as it was. The
// entries' read is false when an entry's line could not be read.
QString formatLauncherText(const LauncherEntries& e);
QString formatTitleText(const LauncherEntries& e);
bool parseLauncherText(const QString& text, LauncherEntries& e);
bool parseTitleText(const QString& text, LauncherEntries& e);

// Reads both files into memory; a missing file leaves what was there.
void ReadLauncherData(platform::App& app);
// Writes both files; false when either could not be written (what is in memory stays, and the
// user hears once that it was not kept).
bool writeLauncherFiles(platform::App& app);

// Entry `n` becomes the given entry, and both files are written.
void AddLaunchEntry(platform::App& app, int n, const NewEntry& entry);
// Entry `n` becomes empty, and both files are written; its icon file stays.
void DeleteLaunchEntry(platform::App& app, int n);

// The icon file of entry n in the program folder ("Launch7.bmp").
QString launchIconPath(platform::App& app, int n);

} // namespace launcher
