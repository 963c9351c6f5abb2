#pragma once

#include "core/Value.h"

#include <QString>

#include <array>
#include <optional>

namespace platform {
class App;
}

namespace schedule {

// The week is one repeating week: every weekday has eleven slots, each with an entry text, an
// hour and a minute. Slots 1 to 10 are appointments, slot 11 is the day's end time.
constexpr int SlotCount = 11;
constexpr int EndSlot = 11;

// The three week tables, one row per weekday in table order (0 = Monday ... 6 = Sunday). The text
// of slot k sits at index k + 1, its hour and minute at index k; the other cells belong to no slot.
// A cell holds nothing until a file or an edit fills it; a time set in the book is the text its
// label showed ("0" to "23", "0" to "59"); an unset time is the number 55 (hour) and 99 (minute).
constexpr qint64 UnsetHour = 55;
constexpr qint64 UnsetMinute = 99;
struct WeekTables {
    using Cells = std::array<core::Value, 13>;
    std::array<Cells, 7> SkdlText, SkdlHour, SkdlMin;
    // The last writing of the week failed: the tables hold what the files lack, so a reload
    // would throw the user's entries away.
    bool unsaved = false;
};
WeekTables& weekTables(platform::App& app);

// The weekday numberings. The clock weekday runs 1 = Sunday ... 7 = Saturday, the book's day
// index 0 = Sunday ... 6 = Saturday; the tables and "sch.vlm" go Monday to Sunday.
int tableOfClockWeekday(int youbi);
int tableOfDayIndex(int day);
// Today's clock weekday, as every schedule feature takes it right before use.
int clockWeekday(platform::App& app);

// The day names ("月曜日" ... "日曜日") and the tag lines of "sch.vlm" ("[Monday]" ... "[Sunday]"),
// in table order.
QString dayName(int table);
QString tagLine(int table);
// The book's day labels ("日曜" ... "土曜") and weekday button captions ("日" ... "土") by day index.
QString dayLabel(int day);
QString dayButtonCaption(int day);

// A time cell as the number it spells; nothing for a cell that holds no time (no value, an empty
// or garbled text). Such a cell is unset wherever the week is read: it never fires, is never
// counted and shows as "__".
std::optional<qint64> timeNumber(const core::Value& cell);
// The hour and the minute as readers compare them, an unset cell giving 55 and 99.
qint64 hourNumber(const core::Value& cell);
qint64 minuteNumber(const core::Value& cell);
// The hour shows as "__" when unset or above 24; so does the minute of such an hour.
bool hourUnset(const core::Value& cell);

// Reloads the whole week from the two files: the texts from "sch.vlm", then the times from
// "schtime.vlm". A missing "sch.vlm" leaves every text as it was, a missing "schtime.vlm" every
// time; a short "schtime.vlm" keeps the times it has. While a failed writing left the tables
// newer than the files it keeps the tables instead. A file with something its read could not
// place is kept as it was before the next save (core/DataFiles.h).
void ReadWeekSkdl(platform::App& app);
// Rewrites both files whole from the tables, all or nothing (platform::saveFileSet); false when
// they could not be written (the tables keep their values and are written again at the next
// chance).
bool WriteSkdlFiles(platform::App& app);

// The files' text, as ReadWeekSkdl and WriteSkdlFiles read and write it. The texts of all seven
// days come from one reading of "sch.vlm".
QString formatSchText(const WeekTables& week);
QString formatSchTimeText(const WeekTables& week);
// Each read is false when the text held something the tables do not take: a line of "sch.vlm"
// that no slot kept, a time line of fewer or more fields than its two, more than the week's times.
bool parseSchText(const QString& text, WeekTables& week);
bool parseSchTimeText(const QString& text, WeekTables& week);

} // namespace schedule
