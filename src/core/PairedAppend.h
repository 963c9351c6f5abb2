#pragma once

#include <QByteArray>
#include <QString>

namespace core {

// One record appended to two files that must hold the same records (the dictionary and the
// user's own file of what she was taught): both or neither, a kill included. Before either
// append a note beside the second file ("<second>~") holds both files' sizes and the bytes; it
// goes once both took them. A kill leaves the note, and the next start finishes the pair from it
// (finishPairedAppend): a file still at its noted size is given the bytes. Finishing rather
// than undoing, because the user asked for the record and neither file is ever cut short for it.

// The bytes with a line break before them where the file's last line has no end (a hand edit),
// which would otherwise run its last value into what is appended.
QByteArray afterLastLine(const QString& path, QByteArray bytes);

// Appends the bytes to the first file and then to the second. False when either could not take
// them: both then hold what they held, and no note is left.
bool appendToBoth(const QString& first, const QString& second, const QByteArray& bytes);

QString pairedAppendNotePath(const QString& second);

enum class PairRepair { None, Finished, Failed };
// Finishes what a killed appendToBoth left, by its note: Finished when a note was there and is
// gone (an empty or unreadable note means neither append had begun), Failed when a file could
// not take the bytes (the note stays for the next start).
PairRepair finishPairedAppend(const QString& first, const QString& second);

} // namespace core
