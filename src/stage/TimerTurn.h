#pragma once

#include "stage/ReplyTurn.h"

#include <span>

namespace platform {
class Form;
}

namespace stage {

// A line she says unasked, when a timer of hers ticks, is the timer turn: the second shape of
// the one turn engine, run from the same rows as a reply turn (ReplyTurn's fields):
//   1. while the balloon shows a line (Messageft not empty) the tick does nothing at all, and
//      the timer tries again at its next tick,
//   2. pass the turn gate,
//   3. set the balloon counters (also when she then refuses),
//   4. a refused turn ends here: the timer stays on,
//   5. pick one row with the selector and show it: face, line, voice,
//   6. copy the balloon into Messageft and log her line alone (no user line),
//   7. free the gate, switch the timer off, leave the popup kind (kindAfterFinish).
// The hooks run at the same points as in a reply turn; `before` and `last` run only on a tick
// that found the balloon empty (or did not wait for it).
// Two variants: a line that must be said now speaks over a shown line (no step 1), and a
// timer that says a sequence of lines stays on after a line; its hooks pace it and end it.
struct TimerItem {
    MenuOwner form;
    const char16_t* timer;
    ReplyTurn turn;
    bool waitsForEmptyBalloon = true;
    bool endsWhenSpoken = true;
    // A reply that answers a turn which handed its gate over (a typed sentence): the gate is
    // this turn's to free, whoever took it. Any other timer turn frees only a gate it took.
    bool takesOverGate = false;
};

// A table of timer turns; the program holds the catalogue of them all.
struct TimerTable {
    const char* name;
    std::span<const TimerItem> items;
};

// One tick of `timer`, the timer of `item`.
void runTimerTurn(platform::App& app, const TimerItem& item, platform::Timer& timer);

// The tick would change nothing: the balloon still shows a line. Never makes a window.
bool balloonInUse(platform::App& app);

// Makes each timer of the tables that lives on `form` tick with its turn; while the balloon is
// in use its ticks sleep.
void attachTimerTurns(platform::Form& form, MenuOwner owner, std::span<const TimerTable> tables);

} // namespace stage
