#include "core/SaveLeftovers.h"

#include "core/AppFolder.h"
#include "core/FileLimits.h"
#include "core/KoeData.h"
#include "core/PairedAppend.h"
#include "core/TextFile.h"
#include "core/TextLines.h"
#include "core/UserData.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>

#include <algorithm>

namespace core {
namespace {

// The copy's name is the file's own name, a dot and six random ASCII letters.
const QRegularExpression& leftoverName() {
    static const QRegularExpression re(QStringLiteral("^(.+\\.vlm(?:\\.bad(?:\\.[0-9]+)?)?)\\.[A-Za-z]{6}$"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

// Through the reader every data file is read by, with the limit of the file it is a copy of.
bool fileReadsWhole(const QString& path, const QString& name, platform::ReadStatus* status = nullptr) {
    const std::optional<QString> text = readTextFile(path, readLimit(name), status);
    return text && readsWhole(name, *text);
}

// The copy renamed over the file, which is moved to a free numbered copy first, never over an
// earlier one. False when either rename failed: the file is then back in its place.
bool takeBack(const QString& real, const QString& copy, LeftoverTidy& done) {
    QString aside;
    if (QFile::exists(real)) {
        aside = freeBadCopyPath(real);
        if (!platform::renameFile(real, aside)) return false;
    }
    const bool taken = platform::renameFile(copy, real);
    // Should even the way back fail, the file is in its copy, and named so.
    if (!taken && (aside.isEmpty() || platform::renameFile(aside, real))) return false;
    if (!aside.isEmpty()) done.setAside << LeftoverTidy::SetAside{real, aside, FileFinding::Damaged};
    if (taken) done.restored << QFileInfo(real).fileName();
    return taken;
}

// The copies of one file, newest first.
void tidyOne(const QString& folder, const QString& name, QList<QFileInfo> copies, LeftoverTidy& done) {
    std::sort(copies.begin(), copies.end(), [](const QFileInfo& a, const QFileInfo& b) {
        if (a.lastModified() != b.lastModified()) return a.lastModified() > b.lastModified();
        return a.fileName() > b.fileName();
    });
    const QString real = folder + name;
    // Something that is not a file in the file's place is never replaced, nor are the copies
    // taken from the user while it stands there; nor is what the data files' rule leaves alone,
    // a link that leads nowhere or a file that cannot be read.
    if (platform::notAFile(real) || platform::linkLeadsNowhere(real)) return;
    platform::ReadStatus read = platform::ReadStatus::Read;
    if (!fileReadsWhole(real, name, &read)) {
        if (read == platform::ReadStatus::Failed) return;
        auto take = std::find_if(copies.begin(), copies.end(),
                                 [&](const QFileInfo& c) { return fileReadsWhole(c.filePath(), name); });
        // With no file at all, even a copy cut short holds more than nothing: its reader takes
        // what it can.
        if (take == copies.end() && !QFile::exists(real))
            take = std::find_if(copies.begin(), copies.end(),
                                [](const QFileInfo& c) { return c.isFile() && c.size() > 0; });
        // A copy older than the file was left before the file last changed.
        const QFileInfo file(real);
        if (take != copies.end() && file.exists() && take->lastModified() < file.lastModified()) take = copies.end();
        if (take != copies.end()) {
            // When it cannot be taken back, the file stays as it was, and so do its copies.
            if (!takeBack(real, take->filePath(), done)) return;
            copies.erase(take);
        }
    }
    for (const QFileInfo& c : copies)
        if (QFile::remove(c.filePath())) done.removed << c.fileName();
}

} // namespace

bool readsWhole(const QString& fileName, const QString& text) {
    if (fileName.compare(QStringLiteral("User07.vlm"), Qt::CaseInsensitive) == 0) {
        UserData d;
        return parseUserData(text, d);
    }
    if (fileName.compare(QStringLiteral("Koe07.vlm"), Qt::CaseInsensitive) == 0) {
        KoeData d;
        return parseKoeData(text, d);
    }
    // Every other data file is written line by line, each line ended.
    return !text.isEmpty() && isLineBreak(text.back());
}

const QList<QStringList>& fileSets() {
    static const QList<QStringList> sets{{QStringLiteral("sch.vlm"), QStringLiteral("schtime.vlm")},
                                         {QStringLiteral("Launcher.vlm"), QStringLiteral("LcName.vlm")}};
    return sets;
}

const QStringList& appendedFiles() {
    static const QStringList files{QStringLiteral("DicTemp.vlm")};
    return files;
}

const QStringList& recordFiles() {
    static const QStringList files{QStringLiteral("Dic.vlm"), QStringLiteral("DicUser.vld")};
    return files;
}

namespace {

// Where the last record starts in the tail read: the last "[Dic]" that is a line of its own, or
// -1 when the tail holds none that can be told to be one.
qsizetype lastRecordMarker(const QByteArray& tail, qint64 offset) {
    const auto isBreak = [](char c) { return c == '\r' || c == '\n'; };
    for (qsizetype at = tail.lastIndexOf("[Dic]"); at >= 0; at = at > 0 ? tail.lastIndexOf("[Dic]", at - 1) : -1) {
        const bool starts = at == 0 ? offset == 0 : isBreak(tail[at - 1]);
        const bool ends = at + 5 == tail.size() || isBreak(tail[at + 5]);
        if (starts && ends) return at;
    }
    return -1;
}

} // namespace

QString cutTornRecord(const QString& path) {
    // A record's 17 values are each a typed line of at most 32767 characters; a record as a user
    // teaches it is a few hundred bytes. Every start looks, so a short tail is read first and the
    // long one only when the short one holds no record's start: the last marker found is the same.
    constexpr qint64 ShortTail = 64 * 1024;
    constexpr qint64 Tail = 2 * MiB;
    constexpr int RecordLines = 18;
    QByteArray tail;
    qint64 offset = 0;
    if (platform::readFileTail(path, ShortTail, tail, offset) != platform::ReadStatus::Read || tail.isEmpty())
        return {};
    qsizetype marker = lastRecordMarker(tail, offset);
    if (marker < 0 && offset > 0) {
        if (platform::readFileTail(path, Tail, tail, offset) != platform::ReadStatus::Read || tail.isEmpty()) return {};
        marker = lastRecordMarker(tail, offset);
    }
    if (marker < 0) return {};
    const auto isBreak = [](char c) { return c == '\r' || c == '\n'; };
    // The lines from the marker on, each ended by CR LF, CR or LF, as the reader takes them.
    int lines = 0;
    qsizetype afterLast = marker;
    for (qsizetype p = marker; p < tail.size(); ++p) {
        if (!isBreak(tail[p])) continue;
        if (tail[p] == '\r' && p + 1 < tail.size() && tail[p + 1] == '\n') ++p;
        ++lines;
        afterLast = p + 1;
    }
    qsizetype cut = -1;
    if (lines < RecordLines)
        cut = marker; // the last record came short
    else if (afterLast < tail.size())
        cut = afterLast; // a whole record, then a line the kill cut before its end
    if (cut < 0) return {};
    // The torn part first: should its copy fail, nothing is cut.
    const QString copy = keepBytesInCopy(path, QByteArrayView(tail).sliced(cut));
    QFile file(path);
    if (copy.isEmpty() || !file.resize(offset + cut)) return {};
    return copy;
}

LeftoverTidy tidySaveLeftovers(const QString& folder) {
    const QString dir = withTrailingSeparator(folder);
    LeftoverTidy done;
    // The sets first: a set rolled forward is whole again before its files are looked at.
    for (const QStringList& set : fileSets()) {
        QStringList paths;
        for (const QString& name : set)
            paths << dir + name;
        const platform::SetRepair repair = platform::finishFileSet(paths);
        if (repair == platform::SetRepair::RolledBack) done.rolledBack << set.join(u'+');
        if (repair == platform::SetRepair::RolledForward) done.rolledForward << set.join(u'+');
    }
    const auto cut = [&](const QString& name, const QString& copy) {
        if (copy.isEmpty()) return;
        done.cut << name;
        done.setAside << LeftoverTidy::SetAside{dir + name, copy, FileFinding::TornEnd};
    };
    for (const QString& name : appendedFiles())
        cut(name, cutTornTail(dir + name, readLimit(name)));
    for (const QString& name : recordFiles())
        cut(name, cutTornRecord(dir + name));
    // After the cuts: a taught record torn in the dictionary is given again whole.
    const QStringList& taught = recordFiles();
    if (finishPairedAppend(dir + taught[0], dir + taught[1]) == PairRepair::Finished)
        done.rolledForward << taught.join(u'+');
    QMap<QString, QList<QFileInfo>> byFile;
    // The program folder holds a hundred pictures: only names that can be copies are looked at
    // closer, and nothing is sorted.
    QDirIterator it(dir, QDir::Files | QDir::Hidden);
    while (it.hasNext()) {
        it.next();
        const QString name = it.fileName();
        if (!name.contains(QStringLiteral(".vlm."), Qt::CaseInsensitive)) continue;
        const auto m = leftoverName().match(name);
        if (m.hasMatch()) byFile[m.captured(1)] << QFileInfo(dir + name);
    }
    for (auto it = byFile.cbegin(); it != byFile.cend(); ++it) {
        // A copy of a damaged file that a kill cut short: the file it was copying is still there.
        if (it.key().contains(QStringLiteral(".vlm.bad"), Qt::CaseInsensitive)) {
            for (const QFileInfo& c : it.value())
                if (QFile::remove(c.filePath())) done.removed << c.fileName();
            continue;
        }
        tidyOne(dir, it.key(), it.value(), done);
    }
    return done;
}

} // namespace core
