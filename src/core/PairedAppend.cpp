#include "core/PairedAppend.h"

#include "core/FileLimits.h"
#include "platform/DataFile.h"

#include <QFile>
#include <QFileInfo>
#include <QList>

namespace core {
namespace {

qint64 sizeOf(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() ? info.size() : 0;
}

// A file not yet past its noted size has not taken the bytes: an append goes in one write, and
// one the start found torn is cut back to its last whole record before this is asked.
bool appendUnlessTaken(const QString& path, qint64 noted, const QByteArray& bytes) {
    if (sizeOf(path) > noted) return true;
    return platform::appendFile(path, afterLastLine(path, bytes));
}

} // namespace

QByteArray afterLastLine(const QString& path, QByteArray bytes) {
    QByteArray last;
    qint64 offset = 0;
    if (platform::readFileTail(path, 1, last, offset) == platform::ReadStatus::Read && !last.isEmpty() &&
        last.back() != '\n')
        bytes.prepend("\r\n");
    return bytes;
}

QString pairedAppendNotePath(const QString& second) { return second + u'~'; }

bool appendToBoth(const QString& first, const QString& second, const QByteArray& bytes) {
    const QString note = pairedAppendNotePath(second);
    // A note the start could not finish is finished first: a new one would take its place.
    if (QFileInfo::exists(note) && finishPairedAppend(first, second) == PairRepair::Failed) return false;
    const qint64 firstSize = sizeOf(first);
    const qint64 secondSize = sizeOf(second);
    if (!platform::appendFile(note,
                              QByteArray::number(firstSize) + ' ' + QByteArray::number(secondSize) + '\n' + bytes))
        return false;
    const bool firstExisted = QFileInfo(first).isFile();
    bool ok = platform::appendFile(first, afterLastLine(first, bytes));
    if (ok && !platform::appendFile(second, afterLastLine(second, bytes))) {
        // The second file could not take it: the first gives the record back, so that the two
        // never tell apart what was taught.
        if (firstExisted)
            QFile(first).resize(firstSize);
        else
            QFile::remove(first);
        ok = false;
    }
    QFile::remove(note);
    return ok;
}

PairRepair finishPairedAppend(const QString& first, const QString& second) {
    const QString note = pairedAppendNotePath(second);
    if (!platform::isRegularFile(note)) return PairRepair::None;
    QByteArray text;
    platform::readFile(note, DictionaryLimit, text);
    const qsizetype eol = text.indexOf('\n');
    const QList<QByteArray> sizes = text.left(eol).split(' ');
    bool firstRead = false, secondRead = false;
    const qint64 firstSize = sizes.size() == 2 ? sizes[0].toLongLong(&firstRead) : 0;
    const qint64 secondSize = sizes.size() == 2 ? sizes[1].toLongLong(&secondRead) : 0;
    const QByteArray bytes = eol < 0 ? QByteArray() : text.mid(eol + 1);
    // The note is written in one piece before either append begins: a note cut short was never
    // followed by an append.
    if (firstRead && secondRead && !bytes.isEmpty() && bytes.endsWith('\n')) {
        if (!appendUnlessTaken(first, firstSize, bytes) || !appendUnlessTaken(second, secondSize, bytes))
            return PairRepair::Failed;
    }
    QFile::remove(note);
    return PairRepair::Finished;
}

} // namespace core
