#include "stage/TimerTurn.h"

#include "stage/Say.h"
#include "stage/SpeechLog.h"
#include "forms/VelmorineForm.h"
#include "stage/TurnGate.h"
#include "platform/App.h"
#include "platform/Menu.h"
#include "platform/Timer.h"

#include <optional>

namespace stage {

bool balloonInUse(platform::App& app) {
    return app.loaded<forms::VelmorineForm>() && !forms::Velmorine(app).Messageft->text().isEmpty();
}

void runTimerTurn(platform::App& app, const TimerItem& item, platform::Timer& timer) {
    // She never talks over a shown line, nor over the menu that line may offer.
    if (item.waitsForEmptyBalloon && balloonInUse(app)) return;
    const ReplyTurn& turn = item.turn;
    const platform::Menu standIn(timer.name(), QString());
    Turn t{.app = app, .item = standIn, .form = item.form, .turn = turn, .timer = &timer};
    runHook(turn.before, t);
    {
        std::optional<stage::TalkTurn> gate;
        if (turn.gated) gate.emplace(app);
        if (gate && item.takesOverGate) gate->takeOver();
        setCounters(app, turn.counters);
        t.accepted = !gate || gate->granted();
        if (t.accepted) {
            showChosenRow(t);
            // The copy keeps what she offers on offer: the balloon's countdown ends an offer at
            // the first second that finds Messageft empty.
            say(app, {.balloon = Balloon::Shadow}, Logged::her());
        }
    }
    // The gate is free again (if it was this turn's) before the item's last steps run.
    if (t.accepted) {
        if (item.endsWhenSpoken) timer.setEnabled(false);
        endAcceptedTurn(t);
    }
    runHook(turn.last, t);
}

void attachTimerTurns(platform::Form& form, MenuOwner owner, std::span<const TimerTable> tables) {
    platform::App& app = form.app();
    for (const TimerTable& table : tables)
        for (const TimerItem& entry : table.items) {
            if (entry.form != owner) continue;
            platform::Timer& timer = form.timerNamed(QString::fromUtf16(entry.timer));
            timer.onTick([&app, &timer, &entry] { runTimerTurn(app, entry, timer); });
            if (entry.waitsForEmptyBalloon) timer.idleWhen([&app] { return balloonInUse(app); });
        }
}

} // namespace stage
