#include "platform/DataFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <condition_variable>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <limits>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace platform {
namespace {

// The seam a test installed, if any. The one piece of process-wide state here: it belongs to
// the tests, never to a program's run, and only the event loop's thread writes files.
const FileSeam* seam = nullptr;

QByteArray nativePath(const QString& path) { return QFile::encodeName(path); }

// The errno the seam makes the step fail with, after its stop hook had its chance.
int injected(SaveStep step, const QString& path) {
    if (!seam) return 0;
    if (seam->before) seam->before(step, path);
    return seam->fail ? seam->fail(step, path) : 0;
}

bool toldOfSaves() { return seam && (seam->saving || seam->saved); }

void announce(const QString& path, bool append, QByteArray sha256, qint64 size, qint64 offset) {
    if (seam && seam->saving) seam->saving(SaveAnnounce{path, append, std::move(sha256), size, offset});
}

void tellSaved(const QString& path, bool ok) {
    if (seam && seam->saved) seam->saved(path, ok);
}

// Every byte written, however many calls it takes; false with errno set otherwise.
bool writeAll(int fd, const char* data, qint64 size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(size));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

bool checkedWrite(SaveStep step, const QString& path, int fd, QByteArrayView bytes) {
    if (const int e = injected(step, path)) {
        errno = e;
        return false;
    }
    return writeAll(fd, bytes.data(), bytes.size());
}

bool checkedSync(const QString& path, int fd) {
    if (const int e = injected(SaveStep::Sync, path)) {
        errno = e;
        return false;
    }
    return ::fdatasync(fd) == 0;
}

void fsyncFolder(const QByteArray& folder) {
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// A rename is made durable by syncing its folder. The rename already stands for every reader and
// the copy's bytes were synced before it, so the caller does not wait for the disk here: a worker
// syncs the folder a moment later (a burst of saves into one folder costs one sync), and the
// program's exit waits for it. A failure is not worth undoing the rename for. A child forked
// from the program (a test that kills it mid-save) has none of its threads, and maybe a lock
// the worker held at the fork: it syncs for itself.
class FolderSyncs {
public:
    void add(QByteArray folder) {
        if (::getpid() != owner_) {
            fsyncFolder(folder);
            return;
        }
        {
            std::lock_guard lock(mutex_);
            if (std::find(pending_.begin(), pending_.end(), folder) == pending_.end()) pending_.push_back(std::move(folder));
            if (!worker_) worker_ = new std::thread([this] { run(); });
        }
        changed_.notify_all();
    }
    void wait() {
        if (::getpid() != owner_) return;
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return pending_.empty() && !busy_; });
    }

private:
    void run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            changed_.wait(lock, [this] { return !pending_.empty(); });
            const QByteArray folder = pending_.front();
            pending_.erase(pending_.begin());
            busy_ = true;
            lock.unlock();
            fsyncFolder(folder);
            lock.lock();
            busy_ = false;
            changed_.notify_all();
        }
    }

    const pid_t owner_ = ::getpid();
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<QByteArray> pending_;
    bool busy_ = false;
    // Never joined: the worker waits for work as long as the process lives.
    std::thread* worker_ = nullptr;
};

// Never destroyed, so a child forked while the worker waited never tears down what it only
// holds a copy of; a process that ends by returning from main waits for the syncs first.
FolderSyncs& folderSyncs() {
    static FolderSyncs* syncs = [] {
        auto* made = new FolderSyncs;
        std::atexit([] { folderSyncs().wait(); });
        return made;
    }();
    return *syncs;
}

void syncFolder(const QString& path) { folderSyncs().add(nativePath(QFileInfo(path).absolutePath())); }

QString randomCopyName(const QString& path) {
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    QString name = path + u'.';
    for (int i = 0; i < 6; ++i)
        name += QLatin1Char(letters[QRandomGenerator::system()->bounded(52)]);
    return name;
}

// A link to a regular file is written through: the link stays and its file is replaced.
QString writtenPath(const QString& path) {
    const QFileInfo info(path);
    if (info.isSymLink() && info.isFile()) return info.canonicalFilePath();
    return path;
}

constexpr qsizetype BufferSize = 1 << 16;

} // namespace

namespace {

// Whether a save may put a file of its own at the path: nothing there, or a regular file.
bool replaceable(const QString& path) { return !notAFile(path) && !linkLeadsNowhere(path); }

} // namespace

void waitForFolderSyncs() { folderSyncs().wait(); }

bool notAFile(const QString& path) {
    struct stat st {};
    return ::stat(nativePath(path).constData(), &st) == 0 && !S_ISREG(st.st_mode);
}

bool linkLeadsNowhere(const QString& path) {
    const QByteArray native = nativePath(path);
    struct stat st {};
    return ::lstat(native.constData(), &st) == 0 && S_ISLNK(st.st_mode) && ::stat(native.constData(), &st) != 0;
}

bool isRegularFile(const QString& path) {
    struct stat st {};
    return ::stat(nativePath(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

// ---- reading ----

FileReader::FileReader(const QString& path, qint64 limit) : limit_(limit) {
    const QByteArray native = nativePath(path);
    struct stat st {};
    if (path.isEmpty() || ::stat(native.constData(), &st) != 0) {
        const bool gone = path.isEmpty() || errno == ENOENT || errno == ENOTDIR;
        // A link whose file is gone is there all the same: it is not ours to replace.
        status_ = gone && !linkLeadsNowhere(path) ? ReadStatus::Missing : ReadStatus::Failed;
        return;
    }
    if (!S_ISREG(st.st_mode)) {
        status_ = ReadStatus::NotAFile;
        return;
    }
    if (const int e = seam && seam->failRead ? seam->failRead(path) : 0) {
        status_ = e == ENOENT ? ReadStatus::Missing : ReadStatus::Failed;
        return;
    }
    fd_ = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd_ < 0) {
        status_ = errno == ENOENT ? ReadStatus::Missing : ReadStatus::Failed;
        return;
    }
    // Something else may have been put in its place since it was looked at.
    if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
        status_ = ReadStatus::NotAFile;
        ::close(fd_);
        fd_ = -1;
    }
}

FileReader::~FileReader() {
    if (fd_ >= 0) ::close(fd_);
}

qint64 FileReader::read(char* to, qint64 size) {
    if (fd_ < 0 || status_ != ReadStatus::Read) return -1;
    // One byte past the limit is asked for, so a file of exactly the limit still reads whole.
    const qint64 room = limit_ + 1 - read_;
    for (;;) {
        const ssize_t n = ::read(fd_, to, static_cast<size_t>(std::min(size, room)));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            status_ = ReadStatus::Failed;
            return -1;
        }
        read_ += n;
        if (read_ > limit_) {
            status_ = ReadStatus::TooLarge;
            return -1;
        }
        return n;
    }
}

qint64 FileReader::size() const {
    struct stat st {};
    return fd_ >= 0 && ::fstat(fd_, &st) == 0 ? qint64(st.st_size) : -1;
}

bool FileReader::seek(qint64 offset) {
    return fd_ >= 0 && ::lseek(fd_, static_cast<off_t>(offset), SEEK_SET) == offset;
}

namespace {

ReadStatus readRest(FileReader& file, QByteArray& bytes) {
    constexpr qint64 Piece = 1 << 16;
    QByteArray read;
    for (;;) {
        const qsizetype had = read.size();
        read.resize(had + Piece);
        const qint64 got = file.read(read.data() + had, Piece);
        if (got < 0) return file.status();
        read.truncate(had + got);
        if (got == 0) break;
    }
    bytes = std::move(read);
    return ReadStatus::Read;
}

} // namespace

ReadStatus readFile(const QString& path, qint64 limit, QByteArray& bytes) {
    bytes.clear();
    FileReader file(path, limit);
    if (!file.isOpen()) return file.status();
    return readRest(file, bytes);
}

ReadStatus readFileTail(const QString& path, qint64 tail, QByteArray& bytes, qint64& offset) {
    bytes.clear();
    offset = 0;
    FileReader file(path, tail);
    if (!file.isOpen()) return file.status();
    offset = std::max<qint64>(0, file.size() - tail);
    if (!file.seek(offset)) return ReadStatus::Failed;
    return readRest(file, bytes);
}

// ---- the seam ----

ScopedFileSeam::ScopedFileSeam(FileSeam s) : seam_(std::move(s)), outer_(seam) { seam = &seam_; }

ScopedFileSeam::~ScopedFileSeam() { seam = outer_; }

// ---- writing whole ----

FileWriter::FileWriter(const QString& path, const QString& copyPath)
    : path_(writtenPath(path)), copy_(copyPath.isEmpty() ? randomCopyName(path_) : copyPath) {
    // Until the copy is made there is nothing of ours to remove.
    finished_ = true;
    ok_ = false;
    if (!replaceable(path_)) return;
    if (injected(SaveStep::Open, path_)) return;
    // A named copy left by an earlier save that was never settled is stale by now.
    if (!copyPath.isEmpty()) ::unlink(nativePath(copy_).constData());
    fd_ = ::open(nativePath(copy_).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ < 0) return;
    finished_ = false;
    ok_ = true;
    if (toldOfSaves()) hash_ = std::make_unique<QCryptographicHash>(QCryptographicHash::Sha256);
    // The new file keeps the old one's permissions.
    struct stat st {};
    if (::stat(nativePath(path_).constData(), &st) == 0) ::fchmod(fd_, st.st_mode & 07777);
}

FileWriter::~FileWriter() { cancel(); }

bool FileWriter::fail(int error) {
    cancel();
    ok_ = false;
    errno = error;
    return false;
}

bool FileWriter::write(QByteArrayView bytes) {
    if (!ok_) return false;
    if (hash_) {
        hash_->addData(bytes);
        size_ += bytes.size();
    }
    buffer_.append(bytes);
    if (buffer_.size() >= BufferSize) return flush(SaveStep::Write);
    return true;
}

bool FileWriter::flush(SaveStep step) {
    if (!ok_) return false;
    if (!checkedWrite(step, path_, fd_, buffer_)) return fail(errno);
    buffer_.clear();
    return true;
}

bool FileWriter::finishCopy() {
    if (!ok_ || !flush(SaveStep::Flush)) return false;
    if (!checkedSync(path_, fd_)) return fail(errno);
    const int fd = fd_;
    fd_ = -1;
    finished_ = true;
    if (::close(fd) != 0) {
        // Closed all the same; only the copy is left to remove.
        ::unlink(nativePath(copy_).constData());
        ok_ = false;
        return false;
    }
    return true;
}

bool FileWriter::commit() {
    if (!finishCopy()) return false;
    if (hash_) announce(path_, false, hash_->result(), size_, 0);
    if (!renameFile(copy_, path_)) {
        ::unlink(nativePath(copy_).constData());
        ok_ = false;
        tellSaved(path_, false);
        return false;
    }
    syncFolder(path_);
    tellSaved(path_, true);
    return true;
}

void FileWriter::cancel() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    // A finished copy is its caller's to rename or remove.
    if (!copy_.isEmpty() && ok_ && !finished_) ::unlink(nativePath(copy_).constData());
    buffer_.clear();
    ok_ = false;
}

bool renameFile(const QString& from, const QString& to) {
    if (const int e = injected(SaveStep::Rename, to)) {
        errno = e;
        return false;
    }
    return ::rename(nativePath(from).constData(), nativePath(to).constData()) == 0;
}

bool keepBytesAs(const QString& path, const QString& keptPath) {
    const QString from = writtenPath(path);
    struct stat st {};
    if (::lstat(nativePath(keptPath).constData(), &st) == 0 || !isRegularFile(from)) return false;
    const int in = ::open(nativePath(from).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (in < 0) return false;
    // A copy under a name of its own until it is whole and synced, as every save is. A file
    // that is appended to or cut later in place keeps its copy apart: a clone shares nothing
    // that a write can change, a second name for the file would.
    const QString copy = randomCopyName(keptPath);
    int out = -1;
    bool ok = ::fstat(in, &st) == 0 && S_ISREG(st.st_mode) && !injected(SaveStep::Open, keptPath);
    if (ok) out = ::open(nativePath(copy).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, st.st_mode & 0666);
    ok = ok && out >= 0;
    if (ok && ::ioctl(out, FICLONE, in) != 0) {
        QByteArray piece(BufferSize, Qt::Uninitialized);
        for (;;) {
            const ssize_t n = ::read(in, piece.data(), static_cast<size_t>(piece.size()));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                ok = n == 0;
                break;
            }
            if (!checkedWrite(SaveStep::Write, keptPath, out, QByteArrayView(piece).first(n))) {
                ok = false;
                break;
            }
        }
    }
    ok = ok && checkedSync(keptPath, out);
    if (out >= 0 && ::close(out) != 0) ok = false;
    ::close(in);
    ok = ok && renameFile(copy, keptPath);
    if (!ok) {
        if (out >= 0) ::unlink(nativePath(copy).constData());
        return false;
    }
    syncFolder(keptPath);
    return true;
}

bool writeFile(const QString& path, QByteArrayView bytes) {
    FileWriter file(path);
    return file.write(bytes) && file.commit();
}

// ---- appending ----

namespace {

// The file opened for appending, made when missing, a regular file only; -1 when it cannot be.
// `st` tells what it held.
int openForAppend(const QString& target, struct stat& st) {
    if (!replaceable(target) || injected(SaveStep::Open, target)) return -1;
    const int fd = ::open(nativePath(target).constData(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) return -1;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

void announceAppend(const QString& target, QByteArrayView bytes, off_t before) {
    if (toldOfSaves())
        announce(target, true, QCryptographicHash::hash(bytes, QCryptographicHash::Sha256), bytes.size(), before);
}

} // namespace

bool appendFile(const QString& path, QByteArrayView bytes) {
    const QString target = writtenPath(path);
    // Only a file this append made is taken away again on a failure, not an empty one of before.
    const bool existed = QFileInfo::exists(target);
    struct stat st {};
    const int fd = openForAppend(target, st);
    if (fd < 0) return false;
    const off_t before = st.st_size;
    announceAppend(target, bytes, before);
    bool ok = true;
    for (qsizetype from = 0; ok && from < bytes.size(); from += BufferSize) {
        const qsizetype n = std::min(BufferSize, bytes.size() - from);
        // The last piece is the flush of what a buffered writer would hold.
        const SaveStep step = from + n < bytes.size() ? SaveStep::Write : SaveStep::Flush;
        ok = checkedWrite(step, target, fd, bytes.sliced(from, n));
    }
    // An append of nothing has nothing to make durable (the start appends its words so, when
    // it found none, and would wait on the disk for it).
    ok = ok && (bytes.isEmpty() || checkedSync(target, fd));
    if (!ok) {
        // Cut back to what it held: a half line would join the next append's first.
        if (!injected(SaveStep::Truncate, target)) {
            if (::ftruncate(fd, before) == 0) ::fdatasync(fd);
        }
        if (before == 0 && !existed) ::unlink(nativePath(target).constData());
    }
    const bool closed = ::close(fd) == 0 && ok;
    if (toldOfSaves()) tellSaved(target, closed);
    return closed;
}

AppendingFile::AppendingFile(QString path) : path_(std::move(path)) {}

AppendingFile::~AppendingFile() { close(); }

void AppendingFile::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool AppendingFile::open(struct stat& st) {
    const QString target = writtenPath(path_);
    fd_ = openForAppend(target, st);
    if (fd_ < 0) return false;
    target_ = target;
    return true;
}

bool AppendingFile::append(QByteArrayView bytes) {
    // A file deleted, or replaced by an editor's save under its name, has no link left: the
    // name is opened anew. One fstat, no look-up of the name, for every other line.
    struct stat st {};
    if (fd_ >= 0 && (::fstat(fd_, &st) != 0 || st.st_nlink == 0)) close();
    if (fd_ < 0 && !open(st)) return false;
    announceAppend(target_, bytes, st.st_size);
    const bool ok = checkedWrite(SaveStep::Write, target_, fd_, bytes);
    if (!ok && !injected(SaveStep::Truncate, target_)) (void)::ftruncate(fd_, st.st_size);
    if (toldOfSaves()) tellSaved(target_, ok);
    return ok;
}

// ---- a save across files ----

QString fileSetCopyPath(const QString& path) { return path + u'~'; }

bool saveFileSet(const std::vector<FileInSet>& files) {
    // A file of the set that is a link is saved through it: its copy lies beside its file and is
    // renamed over that, so the link stays.
    QStringList targets;
    for (const FileInSet& f : files)
        targets << writtenPath(f.path);
    std::vector<std::unique_ptr<FileWriter>> copies;
    // The first copy goes last: while it is there, the next start rolls the set back, so a kill
    // between two removals never leaves later copies to be taken for a finished save.
    const auto removeCopies = [&] {
        for (auto t = targets.crbegin(); t != targets.crend(); ++t)
            ::unlink(nativePath(fileSetCopyPath(*t)).constData());
        return false;
    };
    for (size_t i = 0; i < files.size(); ++i) {
        const QString& target = targets[static_cast<qsizetype>(i)];
        if (!replaceable(target)) return removeCopies();
        auto w = std::make_unique<FileWriter>(target, fileSetCopyPath(target));
        if (!w->write(files[i].bytes) || !w->finishCopy()) return removeCopies();
        copies.push_back(std::move(w));
    }
    // Every copy is whole on the disk now: from the first rename on, the new set is the one.
    if (toldOfSaves())
        for (size_t i = 0; i < files.size(); ++i)
            announce(targets[static_cast<qsizetype>(i)], false,
                     QCryptographicHash::hash(files[i].bytes, QCryptographicHash::Sha256), files[i].bytes.size(), 0);
    for (const QString& target : targets)
        if (!renameFile(fileSetCopyPath(target), target)) {
            // Before the first rename nothing changed; after it the copies left are the new
            // set's, and the next start finishes it.
            if (&target == &targets.front()) removeCopies();
            if (toldOfSaves())
                for (const QString& t : targets)
                    tellSaved(t, false);
            return false;
        }
    for (const QString& target : targets)
        syncFolder(target);
    if (toldOfSaves())
        for (const QString& t : targets)
            tellSaved(t, true);
    return true;
}

SetRepair finishFileSet(const QStringList& paths) {
    if (paths.isEmpty()) return SetRepair::None;
    // The copies lie beside the files a link leads to, as saveFileSet wrote them.
    QStringList targets, left;
    for (const QString& p : paths) {
        const QString t = writtenPath(p);
        targets << t;
        if (QFileInfo::exists(fileSetCopyPath(t)) || QFileInfo(fileSetCopyPath(t)).isSymLink()) left << t;
    }
    if (left.isEmpty()) return SetRepair::None;
    if (left.front() == targets.front()) {
        // The first copy last, for a kill during the repair itself (see saveFileSet).
        for (auto t = left.crbegin(); t != left.crend(); ++t)
            ::unlink(nativePath(fileSetCopyPath(*t)).constData());
        return SetRepair::RolledBack;
    }
    for (const QString& t : left)
        // A copy is only taken when it is a regular file; anything else is not ours.
        if (isRegularFile(fileSetCopyPath(t)))
            ::rename(nativePath(fileSetCopyPath(t)).constData(), nativePath(t).constData());
        else
            ::unlink(nativePath(fileSetCopyPath(t)).constData());
    for (const QString& t : targets)
        syncFolder(t);
    return SetRepair::RolledForward;
}

} // namespace platform
