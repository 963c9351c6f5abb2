#pragma once

#include "core/TextFile.h"
#include "platform/DataFile.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace platform {
class App;
}

namespace core {

// Defaults are never written over what the user had. Every data file of the program is read
// through one rule, and saved through the same rule's record of the run:
// - A file that is there but cannot be read (no permission, a failing disk, a link that leads
//   nowhere, a FIFO or folder in its place) is left exactly as it is: nothing is saved over it
//   or appended to it for the rest of the run (the save fails, and its caller tells the user as
//   a full disk's failure is told).
// - A file that opens but does not read whole (NUL bytes, bytes that are neither UTF-8 nor
//   CP932, a record its reader cannot take, more than its limit) gives what could be read, and
//   its bytes are kept whole in a numbered copy beside it first ("<file>.bad", "<file>.bad.2",
//   ...; one already holding the same bytes serves again). A file past its limit is moved there
//   unread. When no copy can be made, the file is left alone as above.
// - A file whose bytes the start's tidy-up set aside (core/SaveLeftovers.h: a torn end cut off,
//   a file a kill's leftover replaced) has them in its copy already, and is whole again.
// Each such file is named once a run. A save the rule refuses is no failure of the save: the
// file was named, and nothing could have saved it (saveOutcome).
enum class FileFinding {
    Unreadable,
    NotAFile,
    Damaged,
    TornEnd, // an end a kill tore, cut off: only that end is in the copy
};

// How a file changes between two reads: rewritten whole, or only appended to (the study words
// between two shortenings). The copy an earlier run kept of a file only appended to still holds
// its bytes while it is the start of the file: it serves again, and the file is not copied anew
// at every start because her own appends made it longer.
enum class Writing { Whole, Appended };

struct DataFiles {
    struct File {
        QString path;
        FileFinding finding = FileFinding::Damaged;
        QString copy; // where the file's bytes (or its torn end) are kept; empty when they could not be
        bool told = false;
        // Whether nothing may be saved over or appended to the file for the rest of the run.
        bool leftAlone() const {
            return finding == FileFinding::Unreadable || finding == FileFinding::NotAFile || copy.isEmpty();
        }
    };
    QList<File> files; // in the order they were found
    // How a finding is told; until the program installs it (see tellFindings), findings wait.
    std::function<void(const File&)> tell;
    // The saves through saveDataFiles so far that the rule refused, and that ran and failed: a
    // tally of the saves, kept by any save however it holds the files.
    mutable int refusedSaves = 0, failedSaves = 0;
};
DataFiles& dataFiles(platform::App& app);

// From now on findings are told so; those that waited are told at once, in their order.
void tellFindings(DataFiles& files, std::function<void(const DataFiles::File&)> tell);

// What a read of the data file found, as the rule above takes it. A reader that read on a
// worker hands its status and flaws here, on the event loop's thread.
void judgeRead(DataFiles& files, const QString& path, platform::ReadStatus status, const TextFlaws& flaws = {},
               Writing writing = Writing::Whole);
// A reader's own parse found a part of the file it could not take.
void dataFileDamaged(DataFiles& files, const QString& path, Writing writing = Writing::Whole);
// Bytes of the file were set aside in `copy` before anything read it (a torn end cut off, or
// the file moved aside for a leftover): named as the finding says, and saved as a whole file.
void dataFileSetAside(DataFiles& files, const QString& path, FileFinding finding, const QString& copy);
// The file's text through the one reader, judged; nullopt when there is none to use.
std::optional<QString> readDataFile(DataFiles& files, const QString& path, qint64 limit,
                                    Writing writing = Writing::Whole);

// Whether the file was left alone this run.
bool leftAlone(const DataFiles& files, const QString& path);
// Runs `save`, which writes or appends to the files, unless one of them was left alone this
// run; its result, or false when it was not run.
bool saveDataFiles(const DataFiles& files, std::initializer_list<QString> paths, const std::function<bool()>& save);

// What a step that saves through saveDataFiles came to, however many files it saves. A step
// that failed only because the rule refused a save was Refused: that is no failure to tell.
enum class SaveOutcome { Saved, Failed, Refused };
SaveOutcome saveOutcome(const DataFiles& files, const std::function<bool()>& step);

} // namespace core
