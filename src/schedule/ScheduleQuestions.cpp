/*
 * These are the hooks of the schedule reply turns and the start-up reminder. Within a next-slot
 * turn, findNext stores today's next slot in the app's AskedNext state as the turn begins.
 * nextSlotLine reads that slot to finish the drawn opener and choose the offered kind, and
 * rememberNextSlot may copy it into the call-up state. So findNext has to run before the other
 * two. The reminder is two timers: SkdlKakuninSuruka_Timer only arms SkdlKakuningoOff, whose tick
 * counts today's and tomorrow's entries, picks a line by their bands and a look by a random draw,
 * then switches both off.
 */
#include "schedule/ScheduleQuestions.h"

#include "core/Globals.h"
#include "forms/Windows.h"
#include "platform/App.h"
#include "schedule/HandOver.h"
#include "schedule/ScheduleLines.h"
#include "schedule/SkdlCall.h"
#include "schedule/WeekSchedule.h"
#include "schedule/YoteiCounts.h"
#include "stage/Perform.h"
#include "stage/Actions.h"
#include "stage/Say.h"
#include "stage/TimerTurn.h"
#include "stage/TurnGate.h"
#include "stage/VoicedLine.h"

#include <cmath>

namespace schedule {
namespace {

// The slot the running next-slot question found.
struct AskedNext {
    // NoNextSlot by default, so a read before any lookup yields the "nothing left" line.
    int slot = NoNextSlot;
};

} // namespace

void findNext(stage::Turn& t) { t.app.state<AskedNext>().slot = FindNextYotei(t.app); }

void nextSlotLine(stage::Turn& t) {
    const int next = t.app.state<AskedNext>().slot;
    if (next == NoNextSlot) {
        t.shown.line += stage::withName(t.app, lines::NothingLeftToday);
        // With no slot left, the answer offers mOhanasi instead of Talk53.
        t.shown.kind = stage::kind::mOhanasi;
        return;
    }
    const int youbi = core::globals(t.app).TodayYoubi;
    // TodayYoubi is a clock weekday, Sunday 1; NextPhrases is Sunday first, hence youbi − 1:
    // Monday (2) takes NextPhrases[1].
    const auto day = static_cast<size_t>(tableOfClockWeekday(youbi));
    const WeekTables& week = weekTables(t.app);
    // Hour and minute are plain numbers without padding: a slot at 9:05 appends "9時5" and then the
    // weekday's phrase.
    t.shown.line += QString::number(hourNumber(week.SkdlHour[day][static_cast<size_t>(next)])) + u'時' +
                    QString::number(minuteNumber(week.SkdlMin[day][static_cast<size_t>(next)])) +
                    QString::fromUtf16(lines::NextPhrases[static_cast<size_t>(youbi - 1)]);
    t.shown.kind = stage::kind::Talk53;
}

// A call that still waits for the user keeps its slot: the book opens on the slot that called.
void rememberNextSlot(stage::Turn& t) {
    SkdlCallState& call = skdlCall(t.app);
    // Flag 1 is set when a slot's time fires; otherwise the slot found, even NoNextSlot, becomes
    // the call-up slot.
    if (call.SkdlCallFlag != 1) call.SkdlCallSlot = core::Value(qint64(t.app.state<AskedNext>().slot));
}

void listBothDays(stage::Turn& t) { ListKyouAsuYotei(t.app, clockWeekday(t.app), Days::Both); }

void bringBook(stage::Turn& t) {
    stage::StartHonwodasu(t.app);
    startSkdlHandOver(t.app);
}

// Negative counts fall into band 0: for example −1 and 0 give 0, 5 gives 1, 12 gives 2.
int countBand(qint64 n) { return n <= 0 ? 0 : n <= 9 ? 1 : 2; }

QString reminderLine(qint64 today, qint64 tomorrow) {
    // Example: today 3 and tomorrow 0 give row 3 × 1 + 0 = 3; 10 and 10 give row 8, the last of
    // nine.
    const auto row = static_cast<size_t>(3 * countBand(today) + countBand(tomorrow));
    // Not every line names both counts.
    return QString::fromUtf16(lines::ReminderLines[row])
        .replace(QStringLiteral("%1"), QString::number(today))
        .replace(QStringLiteral("%2"), QString::number(tomorrow));
}

ReminderLook reminderLook(double draw) {
    static constexpr ReminderLook Looks[] = {{stage::Face::Syaberi1, forms::Voice::Nee},
                                             {stage::Face::Nikottosuru, forms::Voice::Nee},
                                             {stage::Face::Nikottosuru2, forms::Voice::Aha},
                                             {stage::Face::None, forms::Voice::None}};
    // Under the default rounding, a draw of 0.5 gives 1.5, which rounds to 2. A draw of 0.1 gives
    // 0.3, which rounds to 0. Index 3, with no face and no voice, needs a draw above 5/6.
    return Looks[static_cast<size_t>(std::nearbyint(draw * 3))];
}

// Arming only; both timers are switched off by SkdlKakuningoOff once it has spoken.
void SkdlKakuninSuruka_Timer(platform::App& app) { forms::Talk2(app).SkdlKakuningoOff.setEnabled(true); }

// A shown line (the start-up greeting) is never talked over; a tick that finds her busy tries
// again a second later. The gate is the turn's on every way out.
void SkdlKakuningoOff_Timer(platform::App& app) {
    // The timer stays enabled, so the next tick tries again.
    if (stage::balloonInUse(app)) return;
    stage::perform(app, {.counters = {9, 10}}, [&](stage::TurnHold&) {
        // The counts are refreshed before they are read, so the line names the tables as they are
        // now.
        CountKyouAsuYotei(app);
        const YoteiCounts& c = yoteiCounts(app);
        const ReminderLook look = reminderLook(app.random().real());
        stage::say(app,
                   {.line = reminderLine(c.KyouYoteiCount.number(), c.AsuYoteiCount),
                    .balloon = stage::Balloon::MessageAndShadow,
                    .face = look.face,
                    .voice = look.voice,
                    .kind = stage::kind::Talk42},
                   stage::Logged::her());
        auto& t2 = forms::Talk2(app);
        // Both are disabled inside the performed body, after the line is said, which makes the
        // reminder come once.
        t2.SkdlKakuningoOff.setEnabled(false);
        t2.SkdlKakuninSuruka.setEnabled(false);
    });
}

} // namespace schedule
