#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Strict checkers of the program's data files, each knowing one file's shape exactly as the
// program's writer lays it out: the line count, the fields of each line and their kinds, the
// encoding and the line ends. They share no code with the program's readers, which forgive what
// these must catch: a reader that takes a short record as it comes would hide a torn save.
// Used by tools/check-files and by the runs that kill the program or keep it running for days.
namespace filecheck {

// Whether a file of that name in the program folder is one a checker knows (the day's logs
// "<name>mmdd.txt" included).
bool isCheckedFile(const QString& fileName);

// What is wrong with the bytes as a file of that name; empty when they are a whole file of its
// shape. A name no checker knows is an error too.
QString checkFile(const QString& fileName, const QByteArray& bytes);

// Whether the name is a temporary copy a save leaves only while it runs ("User07.vlm.AbCdEf",
// the copies of a file set "sch.vlm~"): after a start none may be left.
bool isSaveLeftover(const QString& fileName);

struct FileResult {
    QString file;
    QString problem; // empty: the file passes
};

struct FolderResult {
    QList<FileResult> files; // every checked file there, in name order
    QStringList leftovers;   // temporary copies found
    int failures() const;
};

// Every known data file in the folder, and the temporary copies lying there.
FolderResult checkFolder(const QString& folder);

} // namespace filecheck
