#pragma once

#include "core/Value.h"

#include <QStringList>

namespace platform {
class App;
}

namespace schedule {

// Today's and tomorrow's appointments: their counts, today's next one, and both days' slots
// listed in the chat list.

// How many of today's and tomorrow's eleven schedule slots hold a time.
struct YoteiCounts {
    core::Value KyouYoteiCount; // a number, or nothing before the first count
    qint16 AsuYoteiCount = 0;
};
YoteiCounts& yoteiCounts(platform::App& app);

// Reloads the week's schedule and counts today's and tomorrow's slots that hold an hour
// (0 to 24); a slot never stored or cleared counts as empty.
void CountKyouAsuYotei(platform::App& app);

// Reloads the week and gives today's next slot after the current minute (the earliest, the
// lowest number among equals), or NoNextSlot.
constexpr int NoNextSlot = 99;
int FindNextYotei(platform::App& app);

// Which sections ListKyouAsuYotei writes.
enum class Days { Today = 1, Tomorrow = 2, Both = 3 };
// Appends the sections of the clock weekday `youbi` (1 = Sunday ... 7 = Saturday) and of the
// day after, from the tables as they are: heading, rule, eleven slot lines, rule, blank line;
// the list then shows its end.
void ListKyouAsuYotei(platform::App& app, int youbi, Days days);
// The lines of one day's section, as ListKyouAsuYotei writes them after its heading's blank
// line.
QStringList yoteiSection(platform::App& app, int youbi, bool today);

// The chat list's one tab stop, so the slot lines' labels form a column behind the times.
void SetHenziTabStops(platform::App& app);

} // namespace schedule
