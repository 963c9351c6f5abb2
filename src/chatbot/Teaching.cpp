#include "chatbot/Teaching.h"

#include "core/FileLimits.h"
#include "core/TextFile.h"
#include "core/TextLines.h"
#include "platform/DataFile.h"

#include <QFile>
#include <QFileInfo>

#include <array>

namespace chatbot {
namespace {

constexpr std::array<const char16_t*, 17> Keys = {
    u"input=", u"output1=", u"output2=", u"output3=", u"output4=",  u"output5=", u"list1=",  u"list2=", u"list3=",
    u"list4=", u"list5=",   u"anime=",   u"voice=",   u"category=", u"time=",    u"option=", u"memory="};

bool isWholeRecordAt(const QList<QStringView>& lines, qsizetype at) {
    if (at + 18 > lines.size() || lines[at] != u"[Dic]") return false;
    for (size_t k = 0; k < Keys.size(); ++k)
        if (!lines[at + 1 + static_cast<qsizetype>(k)].startsWith(QStringView(Keys[k]))) return false;
    // An empty key matches every sentence: merged, it would answer everything after it.
    return lines[at + 1].size() > 6;
}

// A file whose last line has no end (a hand edit) would run its last value into the marker of
// the record appended after it.
QByteArray afterLastLine(const QString& path, QByteArray bytes) {
    QFile f(path);
    if (f.size() > 0 && f.open(QIODevice::ReadOnly) && f.seek(f.size() - 1) && f.read(1) != "\n") bytes.prepend("\r\n");
    return bytes;
}

} // namespace

QString recordValue(const QString& text) {
    QString v = text;
    for (qsizetype i = 0; i < v.size(); ++i)
        if (core::isLineBreak(v[i])) v[i] = u' ';
    return v;
}

bool appendTaughtEntry(const QString& folder, const DicEntry& entry) {
    DicEntry e = entry;
    e.input = recordValue(e.input);
    for (QString& o : e.output)
        o = recordValue(o);
    for (QString& l : e.list)
        l = recordValue(l);
    e.anime = recordValue(e.anime);
    e.voice = recordValue(e.voice);
    const QByteArray bytes = Dictionary::format(e).toUtf8();
    const QString dic = folder + QStringLiteral("Dic.vlm");
    const QFileInfo before(dic);
    const bool existed = before.isFile();
    const qint64 size = existed ? before.size() : 0;
    if (!platform::appendFile(dic, afterLastLine(dic, bytes))) return false;
    const QString user = folder + QStringLiteral("DicUser.vld");
    if (platform::appendFile(user, afterLastLine(user, bytes))) return true;
    // The user's own copy could not take it: the dictionary gives the record back, so that the
    // two files never tell apart what was taught.
    if (existed)
        QFile(dic).resize(size);
    else
        QFile::remove(dic);
    return false;
}

WholeRecords wholeRecords(QStringView fileText) {
    const QList<QStringView> lines = core::splitLines(fileText);
    WholeRecords r;
    qsizetype i = 0;
    while (i < lines.size()) {
        if (isWholeRecordAt(lines, i)) {
            for (qsizetype k = 0; k < 18; ++k) {
                r.text += lines[i + k];
                r.text += QStringLiteral("\r\n");
            }
            ++r.count;
            i += 18;
            continue;
        }
        if (lines[i].trimmed().isEmpty()) {
            ++i;
            continue;
        }
        // A broken piece runs to the next line that looks like a marker.
        ++r.skipped;
        ++i;
        while (i < lines.size() && lines[i].trimmed() != u"[Dic]")
            ++i;
    }
    return r;
}

MergeResult mergeConversationFile(const QString& file, const QString& dicPath) {
    MergeResult m;
    const std::optional<QString> text = core::readTextFile(file, core::DictionaryLimit);
    if (!text) {
        m.status = MergeResult::Status::Unreadable;
        return m;
    }
    const WholeRecords r = wholeRecords(*text);
    m.skipped = r.skipped;
    if (r.count > 0 && !platform::appendFile(dicPath, afterLastLine(dicPath, r.text.toUtf8()))) {
        m.status = MergeResult::Status::WriteFailed;
        return m;
    }
    m.appended = r.count;
    return m;
}

} // namespace chatbot
