#pragma once

#include "core/DataFiles.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace core {

// A file is replaced through a temporary copy beside it ("User07.vlm.MSfLsx") that is renamed
// over it at the end. A program killed just before the rename leaves that copy behind, and
// nothing else would ever remove it.

// What tidying the program folder did, for the start-up report and the tests.
struct LeftoverTidy {
    QStringList removed;                   // stale copies deleted
    QStringList restored;                  // files taken back from their newest whole copy
    QStringList rolledBack, rolledForward; // file sets ("sch.vlm+schtime.vlm") and the taught pair a kill left half saved
    QStringList cut;                       // appended files cut back to their last whole line
    // Each file whose bytes went to a copy: a torn end cut off, or the user's file a leftover
    // replaced. The start names them as the rule of core/DataFiles.h names any such file.
    struct SetAside {
        QString path, copy;
        FileFinding finding;
    };
    QList<SetAside> setAside;
};

// Deals with the stale temporary copies of the program's own data files (the ".vlm" files) in
// the folder. Where the real file reads whole, its copies are removed. Where it is missing or
// does not read whole, the newest copy that does is renamed over it; with no real file and no
// whole copy, the newest copy that holds anything is taken back all the same. A real file that
// was there is moved to a free numbered copy first (when it cannot be, nothing is taken back),
// and only for a copy newer than it: a kill leaves its copy newer than the file, as the copy is
// written before its rename, so an older one was left before the file last changed (a hand edit,
// say) and never replaces it. The other copies are removed. Only for a folder no
// other running copy of the program is writing to: call it once the single-instance lock is
// held.
// Before that, every file set a killed save left half renamed is settled (platform::
// finishFileSet), and every file that is only appended to is cut back to its last whole line
// (cutTornTail), and every dictionary, appended to a record at a time, back to its last whole
// record (cutTornRecord), and then a taught record a kill left in only one of the two
// dictionaries is given to the other (finishPairedAppend). A FIFO, device or folder in a file's place is left as it is, copies
// and all.
LeftoverTidy tidySaveLeftovers(const QString& folder);

// The program's files saved together (platform::saveFileSet), each in the order it is saved.
const QList<QStringList>& fileSets();
// The program's files that are only ever appended to, line by line.
const QStringList& appendedFiles();
// The program's files that are only ever appended to a whole 18-line record at a time; the
// first two are the taught pair, appended together.
const QStringList& recordFiles();

// A dictionary whose last append a kill cut short: a merged conversation file goes in pieces of
// 64 KiB, so a kill between two leaves a record of fewer than its 18 lines at the end. Its reader
// passes over such a record, but every record appended later would follow it. It is cut back
// to the end of its last whole record, the torn part kept first in a copy of its own
// (keepBytesInCopy). Only the file's end is read. The copy, or empty when nothing was cut.
QString cutTornRecord(const QString& path);

// Whether the text is a whole file of that name, as its reader sees it: the settings and the
// voice list give every field, any other data file ends its last line.
bool readsWhole(const QString& fileName, const QString& text);

} // namespace core
