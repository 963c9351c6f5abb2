#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace core {

// What each reader takes at most, in bytes read. Past it a file is unreadable, as a FIFO or
// /dev/zero in its place would otherwise be read for ever. Each is about ten times the largest
// file a user could make by hand: a typed field holds at most 32767 characters (three bytes
// each in UTF-8), a registered path at most 4096 bytes.
constexpr qint64 MiB = qint64(1) << 20;
// The settings: about a dozen typed fields.
constexpr qint64 UserDataLimit = 16 * MiB;
// The voice, picture and music lists: paths only.
constexpr qint64 PathListLimit = 1 * MiB;
// The quick-launch applications: five names, folders and files.
constexpr qint64 AppreLimit = 8 * MiB;
// The week's 77 slot texts, and their times.
constexpr qint64 ScheduleTextLimit = 32 * MiB;
constexpr qint64 ScheduleTimeLimit = 1 * MiB;
// The notebook and the study words gather text from web pages.
constexpr qint64 NotebookLimit = 64 * MiB;
constexpr qint64 StudyWordsLimit = 16 * MiB;
// The dictionary grows with every lesson: its benchmark of 50,000 records is some 10 MB.
constexpr qint64 DictionaryLimit = 256 * MiB;
// The day's log is only appended to; it is read back only to cut a torn last line.
constexpr qint64 DayLogLimit = 64 * MiB;
// Any other data file of ours.
constexpr qint64 DataFileLimit = 16 * MiB;

// The names of the program's data files in the program folder, as the table of limits has them.
QStringList dataFileNames();
// The limit of the program's data file of that name ("User07.vlm", ...), as its reader has it.
qint64 readLimit(const QString& fileName);

} // namespace core
