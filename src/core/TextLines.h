#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace core {

// The one notion of a line end that every reader of the program shares: CR LF, LF, or CR
// alone (files saved by old Mac editors). A file read line by line and the same file read
// field by field then always agree on where its lines are.

// The length of the line end that starts at `at`: 2 for CR LF, 1 for LF or a lone CR, 0 when
// no line ends there.
qsizetype lineBreakLength(QStringView text, qsizetype at);
inline bool isLineBreak(QChar c) { return c == u'\r' || c == u'\n'; }

// The lines of the text without their line ends. The line end of the last line starts no line
// of its own; empty lines in between are kept.
QList<QStringView> splitLines(QStringView text);
QStringList splitLinesCopy(QStringView text);

} // namespace core
