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

// Whether the two files hold the same bytes: two names of one file at once, else byte by byte
// when their sizes agree.
bool sameBytes(const QString& a, const QString& b) {
    struct stat sa {}, sb {};
    if (::stat(QFile::encodeName(a).constData(), &sa) != 0 || ::stat(QFile::encodeName(b).constData(), &sb) != 0)
        return false;
    if (sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino) return true;
    if (sa.st_size != sb.st_size || !S_ISREG(sa.st_mode) || !S_ISREG(sb.st_mode)) return false;
    constexpr qint64 NoLimit = std::numeric_limits<qint64>::max() - 1;
    platform::FileReader ra(a, NoLimit), rb(b, NoLimit);
    if (!ra.isOpen() || !rb.isOpen()) return false;
    QByteArray pa(1 << 16, Qt::Uninitialized), pb(1 << 16, Qt::Uninitialized);
    for (;;) {
        const qint64 na = ra.read(pa.data(), pa.size());
        qint64 nb = 0;
        // A read may give fewer bytes than asked: the second file is read to the same length.
        while (na > 0 && nb < na) {
            const qint64 got = rb.read(pb.data() + nb, na - nb);
            if (got <= 0) return false;
            nb += got;
        }
        if (na < 0) return false;
        if (na == 0) return rb.read(pb.data(), 1) == 0;
        if (std::memcmp(pa.constData(), pb.constData(), static_cast<size_t>(na)) != 0) return false;
    }
}

// The copy that keeps the file's bytes: an earlier copy that holds them already, else a new one.
// Empty when none could be made.
QString keepCopy(const QString& path) {
    return keepInCopy(
        path, [&](const QString& earlier) { return sameBytes(path, earlier); },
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

void judgeRead(DataFiles& files, const QString& path, platform::ReadStatus status, const TextFlaws& flaws) {
    if (find(files, path)) return;
    switch (status) {
    case platform::ReadStatus::Read:
        if (flaws.any()) dataFileDamaged(files, path);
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

void dataFileDamaged(DataFiles& files, const QString& path) {
    if (find(files, path)) return;
    found(files, {.path = path, .finding = FileFinding::Damaged, .copy = keepCopy(path)});
}

void dataFileSetAside(DataFiles& files, const QString& path, FileFinding finding, const QString& copy) {
    if (find(files, path)) return;
    found(files, {.path = path, .finding = finding, .copy = copy});
}

std::optional<QString> readDataFile(DataFiles& files, const QString& path, qint64 limit) {
    platform::ReadStatus status = platform::ReadStatus::Read;
    TextFlaws flaws;
    std::optional<QString> text = readTextFile(path, limit, &status, &flaws);
    judgeRead(files, path, status, flaws);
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
