#pragma once

#include <QString>
#include <QStringList>

namespace platform {
class App;
}

namespace program {

// What an exit could not save is said at the next start: no one is left to tell at the exit
// itself. The exit leaves a small note in the program folder ("exitnote.vlm"), one step of the
// exit a line, and the next start's report names each and removes the note.

// The steps of an exit that write a file, as the note keeps them.
enum class ExitSave { Launcher, Schedule, Memo, Settings, Notebook, ChatWindow };

// Notes that these saves failed; nothing is written when none did.
void noteExitFailures(platform::App& app, const QList<ExitSave>& failed);
// The report's lines for the last exit's failures, the note removed; none when it saved all.
QStringList takeExitFailures(platform::App& app);

} // namespace program
