/*
 * Answers a press on her chest label with a spoken protest. An enabled left press goes through the
 * turn gate, and inside the granted turn her mood chooses one of two reactions: a willing one (a
 * row from the willing tables plus its mood cost) or an angry one (a low-mood row plus a steeper
 * drop). Either is followed by a kept balloon and a talk offer of story 10.
 */
#include "mascot/ChestPoke.h"

#include "core/Settings.h"
#include "forms/ControlMouse.h"
#include "forms/Windows.h"
#include "stage/Perform.h"
#include "stage/Actions.h"
#include "stage/ReplyTurn.h"
#include "mascot/ChestPokeLines.h"
#include "mascot/ClickRouting.h"
#include "stage/Say.h"
#include "stage/TurnGate.h"

namespace mascot {
namespace {

// A reference into the user data, so every write through it changes her stored mood.
qint16& mood(platform::App& app) { return core::userData(app).MirunenoKigen; }

void fall(platform::App& app, PokeMoodFall f) {
    if (f == PokeMoodFall::Step) stage::LowerMood(app);
    // A pout costs her most of her goodwill, but never takes it below nothing.
    if (f == PokeMoodFall::Pout) mood(app) = static_cast<qint16>(std::max(0, mood(app) - 800));
}

int lineIndex(platform::App& app, PokeLinePick pick, int first) {
    switch (pick) {
    case PokeLinePick::First:
        return first;
    case PokeLinePick::OwnDraw:
        return app.random().index(6);
    case PokeLinePick::Only:
        return 0;
    }
    return 0;
}

void willing(platform::App& app) {
    // Drawn before the reaction, even when the reaction ignores it, so the draws after it never
    // shift. Example: draws 3 then 2 give reaction {1, First}, so the row with key 1 and sub 3 is
    // said.
    const int first = app.random().index(6);
    const PokeReaction& r = willingPokeReactions()[static_cast<size_t>(app.random().index(8))];
    const int line = lineIndex(app, r.pick, first);
    stage::sayRow(app, stage::rowWithKey(willingPokeRows(), r.rows, line), stage::Logged::her());
    fall(app, r.fall);
}

void angry(platform::App& app) {
    stage::sayRow(app, stage::drawRow(app, angryPokeRows(), 6), stage::Logged::her());
    const forms::VelmorineForm& v = forms::Velmorine(app);
    // Drops by the window's minus setting plus 200, but never below the window's minimum.
    mood(app) = static_cast<qint16>(std::max<int>(mood(app) - v.MirunenoKigenMainasu - 200, v.MirunenoKigenMin));
}

} // namespace

void Mune1_MouseDown(platform::App& app, int button) {
    // Set before the button check, so a right or middle press sets the counters too.
    stage::setCounters(app, {5, 8});
    if (button != LeftButton) return;
    stage::perform(app, {}, [&](stage::TurnHold&) {
        // Read after the gate has raised it.
        if (mood(app) >= 80)
            willing(app);
        else
            angry(app);
        stage::say(app, {.balloon = stage::Balloon::Keep, .kind = stage::kind::mOhanasi, .story = 10});
    });
}

void wireChestPoke(forms::VelmorineForm& v) {
    platform::App& app = v.app();
    QLabel* chest = v.Mune1;
    new forms::ControlMouse(chest, [&app, chest](const forms::MouseEvent& e) {
        // The label answers only while it is enabled; the idle ticks switch it back on.
        if (e.kind == forms::MouseEvent::Down && chest->isEnabled()) Mune1_MouseDown(app, e.button);
    });
}

} // namespace mascot
