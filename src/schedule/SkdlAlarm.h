#pragma once

#include "platform/Clock.h"

#include <QtGlobal>

#include <limits>

namespace platform {
class App;
}

namespace schedule {

// The schedule alarm. The watcher (Velmorine.SkdlCall) looks at today's eleven slots once in
// every minute, at its first tick from second 1 on, and a slot that holds this hour and minute
// calls: the call-up state records it, the announcer starts, and the day's end slot starts the
// automatic exit as well. The minute in which the program starts counts as looked at, and a
// minute the program slept through is not looked at afterwards. Between two minutes the watcher
// sleeps.
// The announcer (Velmorine.SkdlZikandesuyo, every 5 s) says the slot's time as the other alarms
// do, shows the call-up window at every tick, busy or not, and lives on its own repeat budget
// Yobidasukaisuub, 2 at start-up: the first alarm of a run is said three times, a later one once.
struct SkdlAlarmState {
    qint16 Yobidasukaisuub = 2;
    // The last minute looked at (minutes of the local wall clock since the calendar's day 0).
    qint64 minuteSeen = std::numeric_limits<qint64>::min();
    // The time the rest test reads.
    platform::LocalTimeReading reading;
};
SkdlAlarmState& skdlAlarm(platform::App& app);

// At start-up: a full budget, and the current minute taken as looked at.
void startSkdlWatch(platform::App& app);

void SkdlCall_Timer(platform::App& app);
void SkdlZikandesuyo_Timer(platform::App& app);
// The watcher's tick would change nothing: this minute is looked at, or its second 1 has not
// come yet.
bool skdlWatchAtRest(platform::App& app);
// When the next minute is due to be looked at (monotonic ms).
qint64 nextSkdlMinute(platform::App& app);

} // namespace schedule
