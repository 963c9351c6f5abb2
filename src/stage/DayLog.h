#pragma once

#include <QString>
#include <QStringList>

namespace platform {
class App;
}

namespace stage {

// The day's conversation log, "<name>mmdd.txt" in the program folder: every line the chat list
// gets is appended to the file of the day it was said, at once, so a kill or a power cut loses
// at most the line being written and the list's cap never costs a line of the file.

// Appends the lines, each ended by CR LF, in one write. A write that fails keeps its lines for
// the next one and is told once, until a write works again.
bool appendToDayLog(platform::App& app, const QStringList& lines);
// The file that today's lines go to.
QString dayLogPath(platform::App& app);

} // namespace stage
