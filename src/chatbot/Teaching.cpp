#include "chatbot/Teaching.h"

#include "core/FileLimits.h"
#include "core/PairedAppend.h"
#include "core/TextFile.h"
#include "core/TextLines.h"
#include "platform/DataFile.h"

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

} // namespace

QString recordValue(const QString& text) {
    QString v = text;
    for (qsizetype i = 0; i < v.size(); ++i)
        if (core::isLineBreak(v[i])) v[i] = u' ';
    return v;
}

bool appendTaughtEntry(const QString& folder, const DicEntry& entry, const core::DataFiles& files) {
    DicEntry e = entry;
    e.input = recordValue(e.input);
    for (QString& o : e.output)
        o = recordValue(o);
    for (QString& l : e.list)
        l = recordValue(l);
    e.anime = recordValue(e.anime);
    e.voice = recordValue(e.voice);
    // Both or neither, a kill included: the user's own file is the one passed on and merged
    // into a fresh dictionary, so it must never lack what the dictionary was taught.
    const QString dic = Dictionary::path(folder), user = Dictionary::userPath(folder);
    return core::saveDataFiles(files, {dic, user},
                               [&] { return core::appendToBoth(dic, user, Dictionary::format(e).toUtf8()); });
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

MergeResult mergeConversationFile(const QString& file, const QString& dicPath, const core::DataFiles& files) {
    MergeResult m;
    const std::optional<QString> text = core::readTextFile(file, core::DictionaryLimit);
    if (!text) {
        m.status = MergeResult::Status::Unreadable;
        return m;
    }
    const WholeRecords r = wholeRecords(*text);
    m.skipped = r.skipped;
    if (r.count > 0 && !core::saveDataFiles(files, {dicPath}, [&] {
            return platform::appendFile(dicPath, core::afterLastLine(dicPath, r.text.toUtf8()));
        })) {
        m.status = MergeResult::Status::WriteFailed;
        return m;
    }
    m.appended = r.count;
    return m;
}

} // namespace chatbot
