/*
 * This file watches the week tables minute by minute and starts the slot announcer. SkdlCall_Timer
 * refreshes TodayYoubi on every tick. Once per minute it marks that minute in minuteSeen and
 * writes each matching slot into the call-up state. skdlWatchAtRest and nextSkdlMinute read that
 * same minuteSeen to let the watcher sleep until the next minute is due. startSkdlWatch has to run
 * first, so the start-up minute counts as seen and the budget is full. The announcer spends
 * Yobidasukaisuub through announceAlarm's spend hook and stops itself once the budget falls below
 * zero.
 */
#include "schedule/SkdlAlarm.h"

#include "core/ClockPattern.h"
#include "core/Globals.h"
#include "forms/Windows.h"
#include "platform/App.h"
#include "schedule/ScheduleLines.h"
#include "schedule/SkdlCall.h"
#include "schedule/WeekSchedule.h"
#include "stage/VoicedLine.h"
#include "timekeeping/AlarmAnnouncement.h"

#include <QDateTime>

namespace schedule {
namespace {

qint64 minuteOf(const QDate& date, const QTime& time) {
    // A single count that runs on across midnight and month ends: 00:01 on day J is J × 1440 + 1,
    // one more than 23:59 of day J − 1 plus one.
    return date.toJulianDay() * 1440 + time.hour() * 60 + time.minute();
}
qint64 minuteOf(const QDateTime& t) { return minuteOf(t.date(), t.time()); }

// Its second 1 has come and nobody has looked at it yet.
bool minuteDue(platform::App& app, const QDate& date, const QTime& time) {
    // Second 0 is never due; an equal minute number means this minute was already looked at.
    return time.second() >= 1 && minuteOf(date, time) != skdlAlarm(app).minuteSeen;
}

void spendSkdlRepeat(forms::VelmorineForm& v) { --skdlAlarm(v.app()).Yobidasukaisuub; }

// The slot's time first, then the user's name: a name holding "%1" stays as typed.
QString slotAlarmLine(platform::App& app, const char16_t* text) {
    const SkdlCallState& call = skdlCall(app);
    // The hour and minute come from the numbers SkdlCall_Timer stored, so 9:05 reads "9" and "5".
    return stage::withName(app, QString::fromUtf16(text).arg(call.SkdlCallHour.toString(), call.SkdlCallMin.toString()));
}

} // namespace

SkdlAlarmState& skdlAlarm(platform::App& app) { return app.state<SkdlAlarmState>(); }

void startSkdlWatch(platform::App& app) {
    SkdlAlarmState& s = skdlAlarm(app);
    s.Yobidasukaisuub = 2;
    // The minute in which the watch starts is taken as looked at, so it never calls.
    s.minuteSeen = minuteOf(app.now());
}

void SkdlCall_Timer(platform::App& app) {
    const QDateTime now = app.now();
    const int youbi = core::clockWeekday(now.date());
    // Updated even on ticks that are not due, so a change of day reaches TodayYoubi before the
    // rest test compares it.
    core::globals(app).TodayYoubi = static_cast<qint16>(youbi);
    if (!minuteDue(app, now.date(), now.time())) return;
    // Marked before the loop, so this minute is looked at once even when no slot matches.
    skdlAlarm(app).minuteSeen = minuteOf(now);
    const WeekTables& week = weekTables(app);
    const auto t = static_cast<size_t>(tableOfClockWeekday(youbi));
    const int hour = now.time().hour();
    const int minute = now.time().minute();
    // Every slot of this time calls; the highest number is the one the book opens on.
    for (size_t k = 1; k <= SlotCount; ++k) {
        if (hourNumber(week.SkdlHour[t][k]) != hour || minuteNumber(week.SkdlMin[t][k]) != minute) continue;
        SkdlCallState& call = skdlCall(app);
        call.SkdlCallHour = core::Value(qint64(hour));
        call.SkdlCallMin = core::Value(qint64(minute));
        call.SkdlCallSlot = core::Value(qint64(k));
        // Flag 1 keeps the call waiting: rememberNextSlot then leaves this slot alone.
        call.SkdlCallFlag = 1;
        forms::Velmorine(app).SkdlZikandesuyo.setEnabled(true);
        // The day's end slot also starts the automatic exit.
        if (k == EndSlot) forms::Talk(app).ZidouSyuuryou.setEnabled(true);
    }
}

void SkdlZikandesuyo_Timer(platform::App& app) {
    // Built once from SlotAlarm and reused on every tick.
    static const auto freeRows = timekeeping::announcementRows(lines::SlotAlarm);
    static const stage::ReplyRow readingRows[] = {{.line = lines::SlotAlarm}};
    SkdlAlarmState& s = skdlAlarm(app);
    timekeeping::announceAlarm(app, {.count = 8,
                                     .offCount = 9,
                                     .freeRows = freeRows,
                                     .readingRows = readingRows,
                                     .line = slotAlarmLine,
                                     .spend = spendSkdlRepeat});
    auto& v = forms::Velmorine(app);
    // Once spending takes the budget below zero, it is held at 0 and the announcer stops, so a
    // later call starts with no budget left.
    if (s.Yobidasukaisuub < 0) {
        s.Yobidasukaisuub = 0;
        v.SkdlZikandesuyo.setEnabled(false);
    }
    // The call-up window at every tick, also one on which she was busy, and the last.
    forms::Talk(app).MiruneCall.setEnabled(true);
}

bool skdlWatchAtRest(platform::App& app) {
    // Asked between any two events: it must never be what makes a window.
    if (!app.loaded<forms::VelmorineForm>()) return false;
    const platform::LocalTimeReading::Local now = skdlAlarm(app).reading.now(app.clock());
    // Also not at rest when the weekday has changed, so a tick runs and updates TodayYoubi.
    return !minuteDue(app, now.date, now.time) && core::globals(app).TodayYoubi == core::clockWeekday(now.date);
}

qint64 nextSkdlMinute(platform::App& app) {
    SkdlAlarmState& s = skdlAlarm(app);
    const platform::LocalTimeReading::Local now = s.reading.now(app.clock());
    // Milliseconds already into the current minute.
    const qint64 intoMinute = now.time.second() * 1000 + now.time.msec();
    const qint64 mono = app.clock().monotonicMs();
    // At 12:00:00.400, with that minute not yet seen, the result is 600 ms on, reaching second 1.
    // At 12:00:30.000 it is 60000 − 30000 + 1000 = 31000 ms on, which is 12:01:01.
    if (intoMinute < 1000 && minuteOf(now.date, now.time) != s.minuteSeen) return mono + 1000 - intoMinute;
    return mono + 60000 - intoMinute + 1000;
}

} // namespace schedule
