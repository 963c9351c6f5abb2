#pragma once

#include <QString>

namespace platform {
class App;
}

namespace stage {

// The day's conversation log, "<name>mmdd.txt" in the program folder.

// Appends the chat list (after any dropped line that could not be written when it was dropped)
// to the day's log.
bool SaveDailyLog(platform::App& app);
// A line the list drops to stay short goes to the day's log at once, so a long day costs no
// memory; one that cannot be written waits in the window for the next try.
void keepDroppedLine(platform::App& app, const QString& line);

} // namespace stage
