/*
 * Decides, by file name, whether a data file has the shape the program's writers give it.
 * checkerOf maps a name to a checker from a fixed table, or to the day-log checker for names
 * ending in a month, a day and ".txt". Most checkers start from wholeText or wholeLines, which
 * require UTF-8 without a byte order mark and CR LF line ends; they then check the line count and
 * parse each line's records through plainFields and fits. checkFolder walks a folder, sets save
 * leftovers aside, checks each known file and collects the problems, where an empty problem string
 * means a pass.
 */
#include "FileCheck.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

#include <functional>
#include <optional>
#include <utility>

namespace filecheck {
namespace {

// ---- the text and its lines ----

// The text of a file our writers made: UTF-8 without a byte order mark, every line ended by
// CR LF and no other line break anywhere (unless the file keeps a text's own line breaks as
// they came).
std::optional<QString> wholeText(const QByteArray& bytes, QString& problem, bool mayBeEmpty = false,
                                 bool anyBreaksInside = false) {
    // Emptiness is accepted only for files that may hold nothing; the empty text returned here
    // becomes an empty line list in wholeLines.
    if (bytes.isEmpty() && mayBeEmpty) return QString();
    if (bytes.isEmpty()) {
        problem = QStringLiteral("empty");
        return std::nullopt;
    }
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        problem = QStringLiteral("starts with a byte order mark");
        return std::nullopt;
    }
    // The whole buffer is decoded in one stateless call, so an incomplete sequence at the end
    // counts as an error instead of waiting for more input.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) {
        problem = QStringLiteral("not valid UTF-8");
        return std::nullopt;
    }
    // When anyBreaksInside is set this loop is skipped entirely; otherwise "a\rb\r\n" fails at
    // character 1, because that CR is followed by b.
    for (qsizetype i = 0; i < text.size() && !anyBreaksInside; ++i) {
        if (text[i] == u'\r' && (i + 1 >= text.size() || text[i + 1] != u'\n')) {
            problem = QStringLiteral("a CR without its LF at character %1").arg(i);
            return std::nullopt;
        }
        if (text[i] == u'\n' && (i == 0 || text[i - 1] != u'\r')) {
            problem = QStringLiteral("an LF without its CR at character %1").arg(i);
            return std::nullopt;
        }
    }
    // This check runs even when breaks inside are allowed, so every accepted non-empty file ends
    // in CR LF.
    if (!text.endsWith(QStringLiteral("\r\n"))) {
        problem = QStringLiteral("the last line has no end (cut short?)");
        return std::nullopt;
    }
    return text;
}

// A file that only grows (a list of words, a dictionary) may hold nothing yet.
std::optional<QStringList> wholeLines(const QByteArray& bytes, QString& problem, bool mayBeEmpty = false) {
    std::optional<QString> text = wholeText(bytes, problem, mayBeEmpty);
    if (!text) return std::nullopt;
    if (text->isEmpty()) return QStringList();
    // The final CR LF is dropped before splitting, so "a\r\nb\r\n" gives ["a", "b"] with no
    // trailing empty line; an empty line in the middle stays as an empty string.
    text->chop(2);
    return text->split(QStringLiteral("\r\n"));
}

// ---- plain records: fields joined by commas, texts in double quotes, integers bare ----

enum class Kind {
    Value, // a quoted text, an integer or nothing
    Text,  // a quoted text
    // Both integer kinds take a bare signed integer; fits checks it against the 16-bit or 32-bit
    // signed range.
    Int16,
    Int32,
};

// A field's text without its quotes; quoted tells an empty quoted field ("") apart from an empty
// bare one.
struct Field {
    QString text;
    bool quoted = false;
};

// Splits a record line at commas outside quotes. A quoted field ends at the next quote, since this
// form has no escaped quotes, and keeps any commas inside it. For example `"a,b",12,` gives three
// fields: quoted a,b, bare 12 and a final empty bare field, because the trailing comma starts one
// more field.
std::optional<QList<Field>> plainFields(const QString& line, QString& problem) {
    QList<Field> fields;
    qsizetype pos = 0;
    for (;;) {
        Field f;
        if (pos < line.size() && line[pos] == u'"') {
            const qsizetype close = line.indexOf(u'"', pos + 1);
            if (close < 0) {
                problem = QStringLiteral("a quote left open");
                return std::nullopt;
            }
            f.text = line.mid(pos + 1, close - pos - 1);
            f.quoted = true;
            pos = close + 1;
            // After a closing quote only a comma or the end of the line may follow.
            if (pos < line.size() && line[pos] != u',') {
                problem = QStringLiteral("text after a closing quote");
                return std::nullopt;
            }
        } else {
            qsizetype end = line.indexOf(u',', pos);
            if (end < 0) end = line.size();
            f.text = line.mid(pos, end - pos);
            // The pattern allows an empty text, so an empty bare field parses here; fits decides
            // whether a given kind allows it.
            static const QRegularExpression integer(QStringLiteral("^(-?[0-9]+)?$"));
            if (!integer.match(f.text).hasMatch()) {
                problem = QStringLiteral("a bare field that is no integer: \"%1\"").arg(f.text.left(40));
                return std::nullopt;
            }
            pos = end;
        }
        fields << f;
        // An empty line returns a single empty bare field, which fails any record that expects
        // more than one field.
        if (pos >= line.size()) return fields;
        ++pos; // the comma
    }
}

bool fits(const Field& f, Kind kind) {
    switch (kind) {
    case Kind::Value:
        return true;
    case Kind::Text:
        return f.quoted;
    case Kind::Int16:
    case Kind::Int32: {
        // An integer field must be bare and non-empty; toLongLong's ok flag rejects anything that
        // is not a 64-bit integer, and the bounds then give -32768..32767 or
        // -2147483648..2147483647, so "40000" fails Int16 but passes Int32.
        if (f.quoted || f.text.isEmpty()) return false;
        bool ok = false;
        const qlonglong n = f.text.toLongLong(&ok);
        const qlonglong bound = kind == Kind::Int16 ? 32767 : 2147483647;
        return ok && n >= -bound - 1 && n <= bound;
    }
    }
    return false;
}

QString kindName(Kind k) {
    switch (k) {
    case Kind::Value:
        return QStringLiteral("value");
    case Kind::Text:
        return QStringLiteral("quoted text");
    case Kind::Int16:
        return QStringLiteral("16-bit integer");
    case Kind::Int32:
        return QStringLiteral("32-bit integer");
    }
    return {};
}

// The line is one record of exactly these fields.
QString checkRecord(const QString& line, const QList<Kind>& kinds, std::optional<QList<Field>>* out = nullptr) {
    QString problem;
    std::optional<QList<Field>> fields = plainFields(line, problem);
    if (!fields) return problem;
    if (fields->size() != kinds.size())
        return QStringLiteral("%1 fields where %2 belong").arg(fields->size()).arg(kinds.size());
    for (qsizetype i = 0; i < kinds.size(); ++i)
        if (!fits((*fields)[i], kinds[i]))
            return QStringLiteral("field %1 is no %2").arg(i + 1).arg(kindName(kinds[i]));
    // The parsed fields are handed back only on success, so callers may index them by the
    // positions in `kinds`.
    if (out) *out = std::move(fields);
    return {};
}

// A file of `count` lines of records of the same fields.
QString checkRecordLines(const QByteArray& bytes, qsizetype count, const QList<Kind>& kinds) {
    QString problem;
    const std::optional<QStringList> lines = wholeLines(bytes, problem);
    if (!lines) return problem;
    if (lines->size() != count) return QStringLiteral("%1 lines where %2 belong").arg(lines->size()).arg(count);
    for (qsizetype i = 0; i < count; ++i)
        if (const QString p = checkRecord((*lines)[i], kinds); !p.isEmpty())
            return QStringLiteral("line %1: %2").arg(i + 1).arg(p);
    return {};
}

// ---- the files ----

QString checkUser(const QByteArray& bytes) {
    using K = Kind;
    // The settings in their order: name, honorific, memo at start, memo page, schedule at start,
    // mood, the before-long flag, left, top, font size, colour, bold, italic, font name, four
    // answers, six reserved values, a reserved number, two answers, chime, experience, starts.
    static const QList<Kind> fields{K::Value, K::Text,  K::Value, K::Int16, K::Int16, K::Int16, K::Int16, K::Int32,
                                    K::Int32, K::Int16, K::Text,  K::Text,  K::Text,  K::Text,  K::Value, K::Value,
                                    K::Value, K::Value, K::Value, K::Value, K::Value, K::Value, K::Value, K::Value,
                                    K::Int16, K::Value, K::Text,  K::Int16, K::Int32, K::Int16};
    // One line of 30 fields.
    return checkRecordLines(bytes, 1, fields);
}

// One line of 24 fields: 23 values of any kind, then a quoted text.
QString checkVoices(const QByteArray& bytes) {
    QList<Kind> fields(23, Kind::Value);
    fields << Kind::Text;
    return checkRecordLines(bytes, 1, fields);
}

// Five lines, each a 16-bit integer followed by three quoted texts.
QString checkAppre(const QByteArray& bytes) {
    return checkRecordLines(bytes, 5, {Kind::Int16, Kind::Text, Kind::Text, Kind::Text});
}

QString checkLauncher(const QByteArray& bytes) {
    QString problem;
    const std::optional<QStringList> lines = wholeLines(bytes, problem);
    if (!lines) return problem;
    // 50 entries, the bar's left and top and its start page, and the spare number.
    if (lines->size() != 54) return QStringLiteral("%1 lines where 54 belong").arg(lines->size());
    for (int i = 0; i < 50; ++i) {
        std::optional<QList<Field>> f;
        if (const QString p = checkRecord((*lines)[i], {Kind::Int16, Kind::Text, Kind::Text, Kind::Int16}, &f);
            !p.isEmpty())
            return QStringLiteral("entry %1: %2").arg(i + 1).arg(p);
        // The first and fourth fields already fit Int16 here, so toInt reads them; a kind must lie
        // in 0..4 and the start flag must be 0 or 1.
        const int kind = (*f)[0].text.toInt(), atStart = (*f)[3].text.toInt();
        if (kind < 0 || kind > 4) return QStringLiteral("entry %1: kind %2").arg(i + 1).arg(kind);
        if (atStart != 0 && atStart != 1) return QStringLiteral("entry %1: start flag %2").arg(i + 1).arg(atStart);
    }
    for (int i = 50; i < 53; ++i)
        if (const QString p = checkRecord((*lines)[i], {Kind::Value}); !p.isEmpty())
            return QStringLiteral("line %1: %2").arg(i + 1).arg(p);
    if (const QString p = checkRecord((*lines)[53], {Kind::Int16}); !p.isEmpty())
        return QStringLiteral("line 54: %1").arg(p);
    return {};
}

// Only the count of 50 lines is checked; a line may hold any text, including an empty one.
QString checkTitles(const QByteArray& bytes) {
    QString problem;
    const std::optional<QStringList> lines = wholeLines(bytes, problem);
    if (!lines) return problem;
    if (lines->size() != 50) return QStringLiteral("%1 lines where 50 belong").arg(lines->size());
    return {};
}

// Eight lines of one quoted text each; the music file below has three.
QString checkPictures(const QByteArray& bytes) { return checkRecordLines(bytes, 8, {Kind::Text}); }
QString checkMusic(const QByteArray& bytes) { return checkRecordLines(bytes, 3, {Kind::Text}); }

QString checkSchedule(const QByteArray& bytes) {
    static const char16_t* const tags[7] = {u"[Monday]", u"[Tuesday]",  u"[Wednesday]", u"[Thursday]",
                                            u"[Friday]", u"[Saturday]", u"[Sunday]"};
    QString problem;
    const std::optional<QStringList> lines = wholeLines(bytes, problem);
    if (!lines) return problem;
    // Each day: its tag before each of the 11 slots' texts and once more at the end.
    if (lines->size() != 161) return QStringLiteral("%1 lines where 161 belong").arg(lines->size());
    for (int d = 0; d < 7; ++d)
        for (int j = 0; j <= 11; ++j) {
            const int at = d * 23 + 2 * j;
            if ((*lines)[at] != QStringView(tags[d]))
                return QStringLiteral("line %1 is not the tag %2").arg(at + 1).arg(QString::fromUtf16(tags[d]));
        }
    return {};
}

// 7 days × 11 slots = 77 lines.
QString checkScheduleTimes(const QByteArray& bytes) {
    // Hour and minute of each of the 11 slots of the 7 days.
    return checkRecordLines(bytes, 77, {Kind::Value, Kind::Value});
}

QString checkMemoPage(const QByteArray& bytes) {
    QString problem;
    const std::optional<QString> text = wholeText(bytes, problem);
    if (!text) return problem;
    // One record: the page's text and its heading, quotes inside written doubled; the text
    // keeps its line breaks inside its quotes.
    qsizetype pos = 0;
    // Reads one quoted field starting at pos and leaves pos just past its closing quote; a doubled
    // quote is skipped as a literal, so "a""b" closes only at its last quote.
    const auto quoted = [&](QString& why) {
        if (pos >= text->size() || (*text)[pos] != u'"') {
            why = QStringLiteral("a field does not open with a quote at character %1").arg(pos);
            return false;
        }
        for (++pos; pos < text->size(); ++pos) {
            if ((*text)[pos] != u'"') continue;
            if (pos + 1 < text->size() && (*text)[pos + 1] == u'"') {
                ++pos;
                continue;
            }
            ++pos;
            return true;
        }
        why = QStringLiteral("a quote left open");
        return false;
    };
    QString why;
    // The text field may hold CR LF pairs, since wholeText has already required every break to be
    // a pair.
    if (!quoted(why)) return why;
    if (pos >= text->size() || (*text)[pos] != u',') return QStringLiteral("the heading does not follow the text");
    ++pos;
    const qsizetype headingStart = pos;
    if (!quoted(why)) return why;
    // Only the heading is searched for LF; the text field keeps its line breaks.
    if (text->mid(headingStart, pos - headingStart).contains(u'\n'))
        return QStringLiteral("a line break in the heading");
    // Exactly CR LF must follow the heading, so a second record after the first fails here.
    if (text->mid(pos) != QStringLiteral("\r\n")) return QStringLiteral("more than the one record");
    return {};
}

QString checkStudyWords(const QByteArray& bytes) {
    QString problem;
    const std::optional<QStringList> lines = wholeLines(bytes, problem, true);
    if (!lines) return problem;
    for (qsizetype i = 0; i < lines->size(); ++i)
        if ((*lines)[i].isEmpty()) return QStringLiteral("line %1 is empty").arg(i + 1);
    return {};
}

QString checkNotebook(const QByteArray& bytes) {
    // A fetched page as it came, line breaks of any kind and all, then CR LF.
    QString problem;
    // With breaks allowed anywhere, only emptiness, a byte order mark, invalid UTF-8 and a missing
    // final CR LF can fail.
    return wholeText(bytes, problem, false, true) ? QString() : problem;
}

// A record is 18 lines: "[Dic]", then each of the 17 keys in this order. A key line only has to
// start with its key, and whatever follows it is the value. An empty file has 0 lines, a multiple
// of 18, and passes.
QString checkDictionary(const QByteArray& bytes) {
    static const QStringList keys{QStringLiteral("input="),   QStringLiteral("output1="),  QStringLiteral("output2="),
                                  QStringLiteral("output3="), QStringLiteral("output4="),  QStringLiteral("output5="),
                                  QStringLiteral("list1="),   QStringLiteral("list2="),    QStringLiteral("list3="),
                                  QStringLiteral("list4="),   QStringLiteral("list5="),    QStringLiteral("anime="),
                                  QStringLiteral("voice="),   QStringLiteral("category="), QStringLiteral("time="),
                                  QStringLiteral("option="),  QStringLiteral("memory=")};
    QString problem;
    const std::optional<QStringList> lines = wholeLines(bytes, problem, true);
    if (!lines) return problem;
    if (lines->size() % 18 != 0) return QStringLiteral("%1 lines: not whole 18-line records").arg(lines->size());
    for (qsizetype r = 0; r < lines->size(); r += 18) {
        if ((*lines)[r] != u"[Dic]") return QStringLiteral("line %1 is not a record's marker").arg(r + 1);
        for (qsizetype k = 0; k < keys.size(); ++k)
            if (!(*lines)[r + 1 + k].startsWith(keys[k]))
                return QStringLiteral("line %1 is not \"%2\"").arg(r + 2 + k).arg(keys[k]);
        // An input line that is exactly "input=" carries no input, and its record fails.
        if ((*lines)[r + 1].size() == keys[0].size())
            return QStringLiteral("record at line %1 has no input").arg(r + 1);
    }
    return {};
}

QString checkChatWindow(const QByteArray& bytes) {
    QString problem;
    const std::optional<QStringList> lines = wholeLines(bytes, problem);
    if (!lines) return problem;
    // The window state; top and left; height and width; whether it was open.
    if (lines->size() != 4) return QStringLiteral("%1 lines where 4 belong").arg(lines->size());
    // Numbers may be empty or carry a decimal part, so "120.5,-30" passes, and "," splits into two
    // empty strings that both match.
    static const QRegularExpression number(QStringLiteral("^(-?[0-9]+(\\.[0-9]+)?)?$"));
    static const QRegularExpression flag(QStringLiteral("^[01]$")), state(QStringLiteral("^[012]$"));
    if (!state.match((*lines)[0]).hasMatch()) return QStringLiteral("line 1 is no window state");
    for (int i : {1, 2}) {
        const QStringList pair = (*lines)[i].split(u',');
        if (pair.size() != 2 || !number.match(pair[0]).hasMatch() || !number.match(pair[1]).hasMatch())
            return QStringLiteral("line %1 is not two numbers").arg(i + 1);
    }
    if (!flag.match((*lines)[3]).hasMatch()) return QStringLiteral("line 4 is no open flag");
    return {};
}

// A day log only has to meet the text rules; its lines are not parsed.
QString checkDayLog(const QByteArray& bytes) {
    QString problem;
    return wholeText(bytes, problem) ? QString() : problem;
}

const QRegularExpression& dayLogName() {
    // Any prefix, which may be empty, then a month 01–12 and a day 01–31 before ".txt":
    // "たろう1231.txt" matches, "readme.txt" does not, and the day is not checked against the month.
    static const QRegularExpression re(QStringLiteral("^.*(0[1-9]|1[0-2])(0[1-9]|[12][0-9]|3[01])\\.txt$"));
    return re;
}

using Checker = QString (*)(const QByteArray&);

// Names are matched exactly and with case, by == in checkerOf.
const QList<std::pair<QString, Checker>>& checkers() {
    static const QList<std::pair<QString, Checker>> table{
        {QStringLiteral("User07.vlm"), checkUser},           {QStringLiteral("Koe07.vlm"), checkVoices},
        {QStringLiteral("Gazou07.vlm"), checkPictures},      {QStringLiteral("Music07.vlm"), checkMusic},
        {QStringLiteral("Appre.vlm"), checkAppre},           {QStringLiteral("Launcher.vlm"), checkLauncher},
        {QStringLiteral("LcName.vlm"), checkTitles},         {QStringLiteral("sch.vlm"), checkSchedule},
        {QStringLiteral("schtime.vlm"), checkScheduleTimes}, {QStringLiteral("Memo07A.vlm"), checkMemoPage},
        {QStringLiteral("Memo07B.vlm"), checkMemoPage},      {QStringLiteral("Memo07C.vlm"), checkMemoPage},
        {QStringLiteral("Memo07D.vlm"), checkMemoPage},      {QStringLiteral("Memo07E.vlm"), checkMemoPage},
        {QStringLiteral("Memo07F.vlm"), checkMemoPage},      {QStringLiteral("Memo07G.vlm"), checkMemoPage},
        {QStringLiteral("temporary.vlm"), checkNotebook},    {QStringLiteral("DicTemp.vlm"), checkStudyWords},
        {QStringLiteral("Dic.vlm"), checkDictionary},        {QStringLiteral("DicUser.vld"), checkDictionary},
        {QStringLiteral("chat.vlm"), checkChatWindow},
    };
    return table;
}

// The fixed table is searched first and the day-log pattern second; nullptr means no checker knows
// the name.
Checker checkerOf(const QString& fileName) {
    for (const auto& [name, checker] : checkers())
        if (name == fileName) return checker;
    if (dayLogName().match(fileName).hasMatch()) return checkDayLog;
    return nullptr;
}

} // namespace

bool isCheckedFile(const QString& fileName) { return checkerOf(fileName) != nullptr; }

// An unknown name yields a non-empty problem, so it counts as a failure and never as a pass.
QString checkFile(const QString& fileName, const QByteArray& bytes) {
    const Checker checker = checkerOf(fileName);
    if (!checker) return QStringLiteral("no checker knows this file");
    return checker(bytes);
}

// "sch.vlm~" is a leftover because "sch.vlm" is checked. Otherwise the name must be a base, a dot
// and exactly six ASCII letters, and a ".bad" ending is removed from the base:
// "User07.vlm.bad.qwerty" gives the base "User07.vlm", which is checked, so it is a leftover.
bool isSaveLeftover(const QString& fileName) {
    if (fileName.endsWith(u'~')) return isCheckedFile(fileName.chopped(1));
    static const QRegularExpression copy(QStringLiteral("^(.+)\\.[A-Za-z]{6}$"));
    const auto m = copy.match(fileName);
    if (!m.hasMatch()) return false;
    QString of = m.captured(1);
    if (of.endsWith(QStringLiteral(".bad"))) of.chop(4);
    return isCheckedFile(of);
}

int FolderResult::failures() const {
    int n = 0;
    for (const FileResult& f : files)
        if (!f.problem.isEmpty()) ++n;
    return n;
}

// Hidden and system files are listed too, in name order. A leftover is only recorded, never
// checked; names no checker knows are ignored; a file that cannot be opened is recorded as a
// failure.
FolderResult checkFolder(const QString& folder) {
    FolderResult result;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
        if (isSaveLeftover(name)) {
            result.leftovers << name;
            continue;
        }
        if (!isCheckedFile(name)) continue;
        QFile f(dir.filePath(name));
        FileResult r{name, {}};
        if (!f.open(QIODevice::ReadOnly))
            r.problem = QStringLiteral("cannot be read");
        else
            r.problem = checkFile(name, f.readAll());
        result.files << r;
    }
    return result;
}

} // namespace filecheck
