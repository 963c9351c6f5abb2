/*
 * Runs a handler's turn as its TurnPlan describes. perform sets the counters and asks ReadyToTalk
 * only for a Ready gate. Unless reading is ignored, it then asks the reading gate; if she is
 * reading, it says the reading line and may end the turn there. Otherwise passGate applies the
 * busy check and runs `granted`. The reading flag is freed at the point the plan's ReadingFlag
 * names. The two row overloads are perform with a `granted` that says one row.
 */
#include "stage/Perform.h"

#include "forms/Windows.h"
#include "stage/ReadingInterruption.h"
#include "stage/ReplyPerforming.h"
#include "stage/Actions.h"

namespace stage {
namespace {

// Closing, put down or turning a page: the book is busy.
bool bookMoving(platform::App& app) {
    const forms::VelmorineForm& v = forms::Velmorine(app);
    return v.Honwotoziru.enabled() || v.Modosu.enabled() || v.Mekuru.enabled();
}

// The reading loop runs and the reading gate's last call let her through.
bool letThroughWhileReading(platform::App& app) {
    // Reads the flag left by the last HonyomuDousa call: perform calls it just before, while
    // closeBookForAnnouncement relies on the earlier call.
    return forms::Velmorine(app).Khonwoyomu.enabled() && forms::Talk(app).HonyomuDousaFrag == 1;
}

const ReplyRow& pickRow(platform::App& app, const WhileReading& w) {
    const Selector& s = w.selector;
    // Every selector but a draw (one row, or a state value) takes the first row. A draw picks a
    // key in 0 to n-1, through RandomIndex when viaRandomIndex is set so LastRandomIndex sees it.
    if (s.pick != Pick::Draw) return w.rows.front();
    return rowWithKey(w.rows, s.viaRandomIndex ? RandomIndex(app, s.n) : app.random().index(s.n));
}

void sayWhileReading(platform::App& app, const WhileReading& w) {
    // These counters replace the plan's counters that perform set first.
    setCounters(app, w.counters);
    if (w.instead) {
        // With `instead`, the book is not closed here and kindAfter is not offered; `after` still
        // runs either way.
        w.instead();
    } else {
        if (!w.rows.empty())
            sayRow(app, pickRow(app, w), Logged{w.logged, w.user}, w.balloon);
        else
            say(app, Spoken::nothing(), Logged{w.logged, w.user});
        closeBook(app);
        offer(app, w.kindAfter);
    }
    if (w.after) w.after();
}

// The busy check once her reading is settled; `ready` is the answer ReadyToTalk gave first.
Outcome passGate(platform::App& app, const TurnPlan& plan, bool ready,
                 const std::function<void(TurnHold&)>& granted) {
    // The TalkTurn lives only in this block, so the gate is freed on return unless `granted`
    // handed it over through the TurnHold. releaseEvenIfRefused must be set before the check, and
    // takeOver before `granted` runs.
    if (plan.gate == Gate::Talk) {
        TalkTurn turn(app);
        if (plan.releaseEvenIfRefused) turn.releaseEvenIfRefused();
        if (!turn) return Outcome::Refused;
        if (plan.takesOver) turn.takeOver();
        TurnHold hold(&turn);
        if (granted) granted(hold);
        return Outcome::Granted;
    }
    // Reached for Ready and None; with Gate::None, `ready` is always true because perform only
    // asks ReadyToTalk for Ready.
    if (!ready) return Outcome::Refused;
    TurnHold hold(nullptr);
    if (granted) granted(hold);
    return Outcome::Granted;
}

} // namespace

Outcome perform(platform::App& app, const TurnPlan& plan, const std::function<void(TurnHold&)>& granted) {
    setCounters(app, plan.counters);
    const bool ready = plan.gate != Gate::Ready || ReadyToTalk(app) == QStringLiteral("Yes");
    if (plan.reading != Reading::Ignores) {
        forms::Talk(app).HonyomuDousa();
        const bool reading = letThroughWhileReading(app);
        const bool moving = reading && bookMoving(app);
        // With BookAtRest and a moving book, the turn falls into the else branch, so
        // ClearedIfNotReading frees the flag even though she is reading.
        if (moving && plan.check == ReadingCheck::BookAtRestElseNothing) return Outcome::BookMoving;
        if (reading && (plan.check == ReadingCheck::AnyBook || !moving)) {
            sayWhileReading(app, plan.whileReading);
            if (plan.flag == ReadingFlag::ClearedWhenSaid) freeReadingGate(app);
            // PutsBookAway does not return here; it goes on to the busy check after the reading
            // line.
            if (plan.reading == Reading::Interrupts) return Outcome::Reading;
        } else if (plan.flag == ReadingFlag::ClearedIfNotReading) {
            freeReadingGate(app);
        }
    }
    const Outcome outcome = passGate(app, plan, ready, granted);
    // The flag is freed only when a `granted` function actually ran; a refusal keeps it.
    if (outcome == Outcome::Granted && granted && plan.flag == ReadingFlag::ClearedWhenSaid) freeReadingGate(app);
    return outcome;
}

Outcome perform(platform::App& app, const TurnPlan& plan, const ReplyRow& row, const Logged& logged, Balloon balloon) {
    return perform(app, plan, [&](TurnHold&) { sayRow(app, row, logged, balloon); });
}

Outcome perform(platform::App& app, const TurnPlan& plan, std::span<const ReplyRow> rows, int n, const Logged& logged,
                Balloon balloon) {
    return perform(app, plan, [&](TurnHold&) { sayRow(app, drawRow(app, rows, n), logged, balloon); });
}

TurnPlan chatBotPlan() {
    // The draw is over n = 6, so ReadingInterruptionRows must hold keys 0 to 5.
    return {.reading = Reading::Interrupts,
            .check = ReadingCheck::AnyBook,
            .whileReading = {.counters = {8, 9},
                             .rows = ReadingInterruptionRows,
                             .selector = {.pick = Pick::Draw, .n = 6, .viaRandomIndex = true},
                             .logged = Logged::What::Exchange,
                             .balloon = Balloon::Message,
                             .kindAfter = kind::mOhanasi},
            .gate = Gate::Ready};
}

bool isReading(platform::App& app) { return forms::Velmorine(app).Khonwoyomu.enabled(); }

void closeBookForAnnouncement(platform::App& app) {
    if (letThroughWhileReading(app)) forms::Velmorine(app).Honwotoziru.setEnabled(true);
}

void backToBook(platform::App& app) {
    forms::Velmorine(app).Honwotoru.setEnabled(true);
    freeReadingGate(app);
}

} // namespace stage
