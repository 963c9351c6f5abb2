#pragma once

#include <QDate>
#include <QString>

namespace core {

// The day's conversation log: the program folder, the user's name, the month and day in two
// digits each, ".txt" ("たろう0305.txt"). The name is stored as typed, but here a character
// that no file name may hold (a path separator, a control character, a quote ...) and ".."
// become "_", and a long name is cut, so any name gives a file in the program folder.
QString dailyLogFileName(const QString& folder, const QString& userName, const QDate& date);

// The user's name as it may stand in a file name.
QString fileNameSafe(const QString& userName);

} // namespace core
