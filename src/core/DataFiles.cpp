#include "core/DataFiles.h"

#include "platform/App.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>
#include <limits>
#include <sys/stat.h>

namespace core {
namespace {

// One file may be named "a//b" by one caller and "a/b" by another.
bool samePath(const QString& a, const QString& b) { return a == b || QDir::cleanPath(a) == QDir::cleanPath(b); }

DataFiles::File* find(DataFiles& files, const QString& path) {
    for (DataFiles::File& f : files.files)
        if (samePath(f.path, path)) return &f;
    return nullptr;
}

void found(DataFiles& files, DataFiles::File file) {
    files.files.push_back(std::move(file));
    DataFiles::File& f = files.files.back();
    if (!files.tell) return;
    f.told = true;
    files.tell(f);
}

// Whether the copy holds the file's bytes: two names of one file at once, else byte by byte
// when their sizes agree, or, for a file only appended to, when the copy is the file's start.
bool holdsBytes(const QString& copy, const QString& file, Writing writing) {
    struct stat sc {}, sf {};
    if (::stat(QFile::encodeName(copy).constData(), &sc) != 0 || ::stat(QFile::encodeName(file).constData(), &sf) != 0)
        return false;
    if (sc.st_dev == sf.st_dev && sc.st_ino == sf.st_ino) return true;
    if (!S_ISREG(sc.st_mode) || !S_ISREG(sf.st_mode)) return false;
    if (writing == Writing::Whole ? sc.st_size != sf.st_size : sc.st_size > sf.st_size) return false;
    constexpr qint64 NoLimit = std::numeric_limits<qint64>::max() - 1;
    platform::FileReader rc(copy, NoLimit), rf(file, NoLimit);
    if (!rc.isOpen() || !rf.isOpen()) return false;
    QByteArray pc(1 << 16, Qt::Uninitialized), pf(1 << 16, Qt::Uninitialized);
    for (;;) {
        const qint64 nc = rc.read(pc.data(), pc.size());
        qint64 nf = 0;
        // A read may give fewer bytes than asked: the file is read to the same length.
        while (nc > 0 && nf < nc) {
            const qint64 got = rf.read(pf.data() + nf, nc - nf);
            if (got <= 0) return false;
            nf += got;
        }
        if (nc < 0) return false;
        if (nc == 0) return writing == Writing::Appended || rf.read(pf.data(), 1) == 0;
        if (std::memcmp(pc.constData(), pf.constData(), static_cast<size_t>(nc)) != 0) return false;
    }
}

// The copy that keeps the file's bytes: an earlier copy that holds them already, else a new one.
// Empty when none could be made.
QString keepCopy(const QString& path, Writing writing) {
    return keepInCopy(
        path, [&](const QString& earlier) { return holdsBytes(earlier, path, writing); },
        [&](const QString& copy) { return platform::keepBytesAs(path, copy); });
}

// A file past its limit is not read, so nothing of it is used: it is moved to its copy unread,
// and its next save starts a file of the usual size. A link keeps its place, and the file it
// leads to is kept as the copy (the save replaces that file through the link).
QString moveAside(const QString& path) {
    const QString copy = freeBadCopyPath(path);
    if (QFileInfo(path).isSymLink()) return platform::keepBytesAs(path, copy) ? copy : QString();
    return platform::renameFile(path, copy) ? copy : QString();
}

} // namespace

DataFiles& dataFiles(platform::App& app) { return app.state<DataFiles>(); }

void tellFindings(DataFiles& files, std::function<void(const DataFiles::File&)> tell) {
    files.tell = std::move(tell);
    if (!files.tell) return;
    for (DataFiles::File& f : files.files)
        if (!f.told) {
            f.told = true;
            files.tell(f);
        }
}

void judgeRead(DataFiles& files, const QString& path, platform::ReadStatus status, const TextFlaws& flaws,
               Writing writing) {
    if (find(files, path)) return;
    switch (status) {
    case platform::ReadStatus::Read:
        if (flaws.any()) dataFileDamaged(files, path, writing);
        return;
    case platform::ReadStatus::Missing:
        return;
    case platform::ReadStatus::NotAFile:
        found(files, {.path = path, .finding = FileFinding::NotAFile});
        return;
    case platform::ReadStatus::Failed:
        found(files, {.path = path, .finding = FileFinding::Unreadable});
        return;
    case platform::ReadStatus::TooLarge:
        found(files, {.path = path, .finding = FileFinding::Damaged, .copy = moveAside(path)});
        return;
    }
}

void dataFileDamaged(DataFiles& files, const QString& path, Writing writing) {
    if (find(files, path)) return;
    found(files, {.path = path, .finding = FileFinding::Damaged, .copy = keepCopy(path, writing)});
}

void dataFileSetAside(DataFiles& files, const QString& path, FileFinding finding, const QString& copy) {
    if (find(files, path)) return;
    found(files, {.path = path, .finding = finding, .copy = copy});
}

std::optional<QString> readDataFile(DataFiles& files, const QString& path, qint64 limit, Writing writing) {
    platform::ReadStatus status = platform::ReadStatus::Read;
    TextFlaws flaws;
    std::optional<QString> text = readTextFile(path, limit, &status, &flaws);
    judgeRead(files, path, status, flaws, writing);
    return text;
}

bool leftAlone(const DataFiles& files, const QString& path) {
    for (const DataFiles::File& f : files.files)
        if (samePath(f.path, path)) return f.leftAlone();
    return false;
}

bool saveDataFiles(const DataFiles& files, std::initializer_list<QString> paths, const std::function<bool()>& save) {
    for (const QString& p : paths)
        if (leftAlone(files, p)) {
            ++files.refusedSaves;
            return false;
        }
    if (save()) return true;
    ++files.failedSaves;
    return false;
}

SaveOutcome saveOutcome(const DataFiles& files, const std::function<bool()>& step) {
    const int refused = files.refusedSaves, failed = files.failedSaves;
    if (step()) return SaveOutcome::Saved;
    return files.refusedSaves > refused && files.failedSaves == failed ? SaveOutcome::Refused : SaveOutcome::Failed;
}

} // namespace core
