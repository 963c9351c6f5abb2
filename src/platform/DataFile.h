#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <QCryptographicHash>

#include <functional>
#include <memory>
#include <sys/stat.h>
#include <vector>

namespace platform {

// The one way the program reads and writes its files. Reading opens regular files only: the
// path is looked at before it is opened (a device is never opened), the open does not block
// (a FIFO would wait for a writer for ever) and the open descriptor is looked at again; and a
// reader takes at most its limit, counted in the bytes it read (/dev/zero has no size to trust).
// Writing checks every write, the flush and the fdatasync before the rename: Qt 6.4's
// QSaveFile::commit() ignores a failed flush and renames an empty copy over the real file when
// the disk is full.

enum class ReadStatus {
    Read,
    Missing,  // nothing there
    NotAFile, // a FIFO, device, socket or folder stands in the file's place
    TooLarge, // more than the reader's limit
    Failed,   // could not be opened or read
};

// Whether something that is not a regular file stands at the path (a link is followed): a save
// there would replace it, so every writer refuses.
bool notAFile(const QString& path);
// Whether a link stands at the path that leads to nothing (a loop, or a file that is gone): a
// save there would replace the link with a file of its own, so every writer refuses that too.
bool linkLeadsNowhere(const QString& path);
// Whether a regular file is there (a link is followed).
bool isRegularFile(const QString& path);

// One regular file opened for reading; read() counts the bytes against the limit.
class FileReader {
public:
    FileReader(const QString& path, qint64 limit);
    ~FileReader();
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;

    // Read until the reading fails or ends.
    ReadStatus status() const { return status_; }
    bool isOpen() const { return fd_ >= 0; }
    // Up to `size` bytes; 0 at the end; -1 once it failed or passed the limit (see status()).
    qint64 read(char* to, qint64 size);
    // The file's size as it was opened; -1 when it is not open.
    qint64 size() const;
    // Reading goes on from that place; false when it cannot.
    bool seek(qint64 offset);

private:
    int fd_ = -1;
    qint64 limit_ = 0;
    qint64 read_ = 0;
    ReadStatus status_ = ReadStatus::Read;
};

// The whole file, at most `limit` bytes; `bytes` is left empty unless the file was read.
ReadStatus readFile(const QString& path, qint64 limit, QByteArray& bytes);
// The file's last `tail` bytes (all of a smaller file), and where they start in it: for a look
// at how a large file ends without reading it whole.
ReadStatus readFileTail(const QString& path, qint64 tail, QByteArray& bytes, qint64& offset);

// ---- writing ----

// The steps of a save, where a test may make it fail or stop the program.
enum class SaveStep { Open, Write, Flush, Sync, Rename, Truncate };

// What a save is about to put in place, told before it can stand: a file written whole just
// before its rename, an append before its first write. A run that kills the program checks
// what it finds against these.
struct SaveAnnounce {
    QString path;
    bool append = false;
    QByteArray sha256; // of the whole new file, or of the bytes appended
    qint64 size = 0;   // of the same
    qint64 offset = 0; // where an append starts
};

// A seam of ours in the one write path: a failure the disk would give (an errno, ENOSPC say) at
// a step, or a hook that stops the program before a step, as a kill would. Tests install one;
// the program itself only behind the kill run's switch (program/KillSwitch.h). With none
// installed nothing is counted or hashed.
struct FileSeam {
    // errno to fail the step with; 0 lets it run.
    std::function<int(SaveStep, const QString& path)> fail;
    // Called before each step.
    std::function<void(SaveStep, const QString& path)> before;
    // Told of each save before it can stand, and whether it stood after.
    std::function<void(const SaveAnnounce&)> saving;
    std::function<void(const QString& path, bool ok)> saved;
    // errno to fail the opening of a file for reading with (EACCES, EIO, as a failing disk or a
    // file of another user's would); 0 lets it open.
    std::function<int(const QString& path)> failRead;
};
// Installs a seam for its lifetime.
class ScopedFileSeam {
public:
    explicit ScopedFileSeam(FileSeam seam);
    ~ScopedFileSeam();
    ScopedFileSeam(const ScopedFileSeam&) = delete;
    ScopedFileSeam& operator=(const ScopedFileSeam&) = delete;

private:
    FileSeam seam_;
    const FileSeam* outer_;
};

// A file written whole into a temporary copy beside it and renamed over it at commit(). Any
// failure cancels: the old file stays whole and the copy goes. The copy is "<path>.XXXXXX" (six
// letters) unless a name is given (the copies of a file set).
class FileWriter {
public:
    explicit FileWriter(const QString& path, const QString& copyPath = {});
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    // false once anything failed; later writes do nothing.
    bool write(QByteArrayView bytes);
    bool ok() const { return ok_; }
    // Flush, sync, close and rename: true when the new file stands in place.
    bool commit();
    // Flush, sync and close, leaving the copy under its name for the caller to rename.
    bool finishCopy();
    void cancel();
    const QString& copyPath() const { return copy_; }

private:
    bool flush(SaveStep step);
    bool fail(int error);

    QString path_, copy_;
    // The bytes' hash, kept only for a seam that is told of saves.
    std::unique_ptr<QCryptographicHash> hash_;
    qint64 size_ = 0;
    int fd_ = -1;
    bool ok_ = true;
    bool finished_ = false;
    QByteArray buffer_;
};

// The whole file replaced by the bytes; false (and the old file whole) when it could not be.
bool writeFile(const QString& path, QByteArrayView bytes);
// The bytes appended, written and synced; on any failure the file is cut back to what it held
// and false is returned.
bool appendFile(const QString& path, QByteArrayView bytes);

// A file that only ever grows a line at a time all day long (the day's conversation log), kept
// open between appends so that a line costs one write and no sync: a kill loses nothing already
// written. A write that fails is cut back, so no half line stays to join the next one. A file
// deleted or saved over by an editor since the last line is opened anew under its name rather
// than written into a file no one will see again, and something that is not a regular file in
// its place is never written to.
class AppendingFile {
public:
    explicit AppendingFile(QString path);
    ~AppendingFile();
    AppendingFile(const AppendingFile&) = delete;
    AppendingFile& operator=(const AppendingFile&) = delete;

    bool append(QByteArrayView bytes);
    const QString& path() const { return path_; }

private:
    bool open(struct stat& st);
    void close();

    QString path_, target_;
    int fd_ = -1;
};

// Returns once every folder a rename changed is synced to the disk (the program's exit waits
// for them as well).
void waitForFolderSyncs();

// Renames checked through the seam.
bool renameFile(const QString& from, const QString& to);

// The file's bytes kept whole under a new name that nothing stands at yet, the file itself left
// in place: a clone where the file system makes one (nothing is copied), else a copy; synced,
// and under the name only once whole. False, and nothing made, when it cannot be done or the
// name is taken. A link is followed: its file is what is kept.
bool keepBytesAs(const QString& path, const QString& keptPath);

// ---- a save across files ----

// Files saved all or nothing. Each is written and synced to its named copy ("<path>~") in
// order, then the copies are renamed in the same order. A kill leaves a state the next start
// settles (finishFileSet) before anything is saved: every copy there means none was renamed
// (the old set stands: the copies go); a first copy gone means the renames had begun (the new
// set: the rest are renamed).
struct FileInSet {
    QString path;
    QByteArray bytes;
};
bool saveFileSet(const std::vector<FileInSet>& files);
QString fileSetCopyPath(const QString& path);

enum class SetRepair { None, RolledBack, RolledForward };
// Settles what a killed saveFileSet left of the set, paths in the order they are saved.
SetRepair finishFileSet(const QStringList& paths);

} // namespace platform
