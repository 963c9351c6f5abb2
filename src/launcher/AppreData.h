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
    qint16 AppreNo = 0;                 // the slot the last slot or unregister item chose
    bool saveFailureTold = false;       // a failed save is told once, until one succeeds
};

inline AppreTable& appreTable(platform::App& app) { return app.state<AppreTable>(); }

// Reads the five slots again from "Appre.vlm". Names, folders and files are emptied first, so a
// deleted or shortened file never leaves a slot that starts a program no longer registered;
// whatever cannot be read stays empty.
void ReadAppreData(platform::App& app);

// Writes the five slots to "Appre.vlm", whole; a failure is told once and the slots stay in memory.
bool WriteAppreData(platform::App& app);

// The text of "Appre.vlm" for the table, and the table read back from such a text. A quote,
// a percent sign or a line break in a name or path is written as "%22", "%25", "%0D", "%0A", so
// that every field reads back whole. The read is false when a record held a field it could not
// take.
QString formatAppreText(const AppreTable& t);
bool parseAppreText(const QString& text, AppreTable& t);

// "アプリケーション" and the full-width digit of k: the name of a slot given none.
QString appreDefaultName(int k);

// A slot is registered when it has a program, whatever its name.
bool isAppreRegistered(platform::App& app, int k);

// Slot k holds the program, under its name (the default name when the name is empty), and is
// written at once.
void registerAppre(platform::App& app, int k, const QString& name, const QString& folder, const QString& file);
// Slot k emptied, and written at once.
void unregisterAppre(platform::App& app, int k);

// The caption of slot k's menu items: its name, or "アプリケーション" and the full-width digit
// of k when it has none.
QString appreCaption(platform::App& app, int k);

} // namespace launcher
