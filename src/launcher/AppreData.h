#pragma once

#include "platform/App.h"

#include <QString>

#include <array>

namespace launcher {

// The five quick-launch slots, numbered 1 to 5 as the menus number them; element 0 is unused.
// Nothing loads them at start-up: whoever needs them reads "Appre.vlm" again first.
struct AppreTable {
    std::array<qint16, 6> AppreFlag{};
    std::array<QString, 6> AppreName;   // the display name; empty: the slot has none
    std::array<QString, 6> AppreFolder; // the working folder of the start
    std::array<QString, 6> AppreFile;   // the program; empty: the slot is empty
};

inline AppreTable& appreTable(platform::App& app) { return app.state<AppreTable>(); }

// Reads the five slots again from "Appre.vlm". Names, folders and files are emptied first, so a
// deleted or shortened file never leaves a slot that starts a program no longer registered;
// whatever cannot be read stays empty.
void ReadAppreData(platform::App& app);

// The caption of slot k's menu items: its name, or "アプリケーション" and the full-width digit
// of k when it has none.
QString appreCaption(platform::App& app, int k);

} // namespace launcher
