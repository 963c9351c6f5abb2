#include "schedule/WeekSchedule.h"

#include "core/ClockPattern.h"
#include "core/DataFiles.h"
#include "core/RecordReader.h"
#include "core/RecordWriter.h"
#include "core/TextFile.h"
#include "core/TextLines.h"
#include "platform/App.h"
#include "platform/DataFile.h"

#include <QStringList>

#include <algorithm>

namespace schedule {
namespace {

// clang-format off
// Table order, Monday first.
const char16_t* const DayNames[7] = {u"月曜日", u"火曜日", u"水曜日", u"木曜日", u"金曜日", u"土曜日", u"日曜日"};
const char16_t* const TagLines[7] = {u"[Monday]", u"[Tuesday]", u"[Wednesday]", u"[Thursday]", u"[Friday]",
                                     u"[Saturday]", u"[Sunday]"};
// Day index order, Sunday first.
const char16_t* const DayLabels[7] = {u"日曜", u"月曜", u"火曜", u"水曜", u"木曜", u"金曜", u"土曜"};
const char16_t* const DayButtons[7] = {u"日", u"月", u"火", u"水", u"木", u"金", u"土"};
// clang-format on

const QString SchFile = QStringLiteral("sch.vlm");
const QString SchTimeFile = QStringLiteral("schtime.vlm");
const QString LineEnd = QStringLiteral("\r\n");

// A day's block of "sch.vlm": the tag before each slot's text, and once more at its end.
constexpr int BlockLines = 2 * SlotCount + 1;

// A text is one line of the file whatever was pasted into it.
QString oneLine(QString text) {
    text.replace(LineEnd, QStringLiteral(" "));
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

// Every tag line where the writer puts one: then each text is known by its place, whatever it
// says, even a text that reads like a tag.
bool writtenShape(const QStringList& lines) {
    if (lines.size() < 7 * BlockLines) return false;
    for (int t = 0; t < 7; ++t)
        for (int j = 0; j <= SlotCount; ++j)
            if (lines[t * BlockLines + 2 * j] != tagLine(t)) return false;
    return true;
}

void readByPlace(const QStringList& lines, int table, WeekTables::Cells& texts) {
    for (int k = 1; k <= SlotCount; ++k)
        texts[static_cast<size_t>(k + 1)] = core::Value(lines[table * BlockLines + 2 * k - 1]);
}

// Any other shape: the day's tags are counted, each moving the texts one slot on, and the day's
// twelfth tag ends it. Lines before the first tag land in a cell that belongs to no slot, and of
// two lines between the same tags the later one stays. The lines a slot kept are marked `taken`.
void readByTags(const QStringList& lines, const QString& tag, WeekTables::Cells& texts, QList<bool>& taken) {
    size_t counter = 1;
    std::array<qsizetype, 13> from;
    from.fill(-1);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i] == tag) {
            if (++counter > 12) break;
            continue;
        }
        texts[counter] = core::Value(lines[i]);
        from[counter] = i;
    }
    for (size_t k = 2; k <= 12; ++k)
        if (from[k] >= 0) taken[from[k]] = true;
}

bool isTagLine(const QString& line) {
    for (int t = 0; t < 7; ++t)
        if (line == tagLine(t)) return true;
    return false;
}

} // namespace

WeekTables& weekTables(platform::App& app) { return app.state<WeekTables>(); }

int tableOfClockWeekday(int youbi) { return (youbi + 5) % 7; }

int tableOfDayIndex(int day) { return (day + 6) % 7; }

int clockWeekday(platform::App& app) { return core::clockWeekday(app.now().date()); }

QString dayName(int table) { return QString::fromUtf16(DayNames[table]); }
QString tagLine(int table) { return QString::fromUtf16(TagLines[table]); }
QString dayLabel(int day) { return QString::fromUtf16(DayLabels[day]); }
QString dayButtonCaption(int day) { return QString::fromUtf16(DayButtons[day]); }

std::optional<qint64> timeNumber(const core::Value& cell) {
    if (cell.isNumber()) return cell.number();
    bool ok = false;
    const qint64 n = cell.toString().trimmed().toLongLong(&ok);
    if (!ok) return std::nullopt;
    return n;
}

qint64 hourNumber(const core::Value& cell) { return timeNumber(cell).value_or(UnsetHour); }

qint64 minuteNumber(const core::Value& cell) { return timeNumber(cell).value_or(UnsetMinute); }

bool hourUnset(const core::Value& cell) {
    const qint64 h = hourNumber(cell);
    return h < 0 || h > 24;
}

QString formatSchText(const WeekTables& week) {
    QString out;
    for (int t = 0; t < 7; ++t) {
        const QString tag = tagLine(t) + LineEnd;
        for (size_t i = 2; i <= 12; ++i)
            out += tag + oneLine(week.SkdlText[t][i].toString()) + LineEnd;
        out += tag;
    }
    return out;
}

QString formatSchTimeText(const WeekTables& week) {
    core::RecordWriter w;
    for (size_t k = 1; k <= SlotCount; ++k)
        for (int youbi = 1; youbi <= 7; ++youbi) {
            const auto t = static_cast<size_t>(tableOfClockWeekday(youbi));
            w.value(week.SkdlHour[t][k]).value(week.SkdlMin[t][k]).endRecord();
        }
    return w.data();
}

bool parseSchText(const QString& text, WeekTables& week) {
    const QStringList lines = core::splitLinesCopy(text);
    const bool byPlace = writtenShape(lines);
    QList<bool> taken(lines.size(), false);
    for (int t = 0; t < 7; ++t) {
        WeekTables::Cells& texts = week.SkdlText[static_cast<size_t>(t)];
        if (byPlace)
            readByPlace(lines, t, texts);
        else
            readByTags(lines, tagLine(t), texts, taken);
    }
    if (byPlace) std::fill(taken.begin(), taken.begin() + 7 * BlockLines, true);
    // A line no slot kept is lost at the next save unless the file is kept first; tags and
    // empty lines hold nothing.
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (!taken[i] && !isTagLine(lines[i]) && !lines[i].trimmed().isEmpty()) return false;
    return true;
}

bool parseSchTimeText(const QString& text, WeekTables& week) {
    core::RecordReader r(text);
    // A line of one field takes its minute from the next line, whose hour then belongs to
    // another slot.
    bool onItsLine = true;
    for (size_t k = 1; k <= SlotCount; ++k)
        for (int youbi = 1; youbi <= 7; ++youbi) {
            const auto t = static_cast<size_t>(tableOfClockWeekday(youbi));
            if (!r.read(week.SkdlHour[t][k])) return onItsLine && !r.passedOver();
            if (r.fieldEndedLine() && !r.atEnd()) onItsLine = false;
            if (!r.read(week.SkdlMin[t][k])) return onItsLine && !r.passedOver();
            // A line with a field too many never shifts the slots after it.
            r.skipRestOfLine();
        }
    return onItsLine && r.atEnd() && !r.passedOver();
}

void ReadWeekSkdl(platform::App& app) {
    WeekTables& week = weekTables(app);
    if (week.unsaved) return;
    core::DataFiles& files = core::dataFiles(app);
    // The times are read whatever became of the texts: the book saves both files together, and
    // would write unset times over the user's if it had not read them.
    const QString textsPath = app.programFolder() + SchFile, timesPath = app.programFolder() + SchTimeFile;
    if (const std::optional<QString> texts = core::readDataFile(files, textsPath, core::ScheduleTextLimit))
        if (!parseSchText(*texts, week)) core::dataFileDamaged(files, textsPath);
    if (const std::optional<QString> times = core::readDataFile(files, timesPath, core::ScheduleTimeLimit))
        if (!parseSchTimeText(*times, week)) core::dataFileDamaged(files, timesPath);
}

bool WriteSkdlFiles(platform::App& app) {
    WeekTables& week = weekTables(app);
    // The texts and their times are one save: a kill between the two never pairs the new texts
    // with the old times (the next start settles the set, core::tidySaveLeftovers).
    const QString texts = app.programFolder() + SchFile, times = app.programFolder() + SchTimeFile;
    week.unsaved = !core::saveDataFiles(core::dataFiles(app), {texts, times}, [&] {
        return platform::saveFileSet(
            {{texts, formatSchText(week).toUtf8()}, {times, formatSchTimeText(week).toUtf8()}});
    });
    return !week.unsaved;
}

} // namespace schedule
