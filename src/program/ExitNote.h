#pragma once

#include <QString>
#include <QStringList>

namespace platform {
class App;
}

namespace program {

// What an exit could not save is said at the next start: no one is left to tell at the exit
// itself. A small note in the program folder ("exitnote.vlm") says it. The exit that fails
// cannot count on the folder to take the note then, as a full disk or a folder made read-only
// is what fails it: so each start leaves a note while the folder takes writes, and only an exit
// that saved everything removes it. An exit that did not writes its failed steps over it, one a
// line; should that fail too, or no exit run at all (a kill), the start's note says the last run
// did not end with everything saved.

// The steps of an exit that write a file, as the note keeps them.
enum class ExitSave { Launcher, Schedule, Memo, Settings, Notebook, ChatWindow };

// At the exit: the note removed when no save failed, else these steps noted.
void noteExitFailures(platform::App& app, const QList<ExitSave>& failed);
// At the start: the report's lines for the last run's note (none when it ended with everything
// saved), and this run's note in its place.
QStringList takeExitFailures(platform::App& app);

} // namespace program
