/*
 * Wraps the Talk form's turn gate and reading gate. TalkTurn samples DousaFrag before and after
 * Talk.Dousa, so it knows whether it took the gate and frees only such a gate in its destructor.
 * The timer handlers count down the balloon (KaiwaCount) and conversation mode (KaiwaOffCount),
 * clearing state once a counter drops below zero. KigenCount_Timer raises the mood by one per tick
 * up to 1000. balloonAtRest and outOfConversation report when the first two timers would change
 * nothing.
 */
#include "stage/TurnGate.h"

#include "core/Globals.h"
#include "core/Settings.h"
#include "forms/Windows.h"

#include <array>

namespace stage {

bool anyAnimationRunning(platform::App& app, bool countReadingLoop) {
    return forms::anyAnimationRunning(app, countReadingLoop);
}

void HonyomuDousa(platform::App& app) { forms::Talk(app).HonyomuDousa(); }

void freeReadingGate(platform::App& app) { forms::Talk(app).HonyomuDousaFrag = 0; }

// This constructor passes the gate without touching the counters.
TalkTurn::TalkTurn(platform::App& app) : app_(app) { pass(); }

TalkTurn::TalkTurn(platform::App& app, qint16 count, qint16 offCount) : app_(app) {
    auto& v = forms::Velmorine(app);
    v.KaiwaCount = count;
    v.KaiwaOffCount = offCount;
    pass();
}

// A gate that someone else holds reads 1 as well: the turn goes on, but the gate stays theirs.
void TalkTurn::pass() {
    auto& t = forms::Talk(app_);
    // The flag is read before Dousa, because Dousa sets it to 1 and would hide whether the gate
    // was free.
    const bool wasFree = t.DousaFrag == 0;
    t.Dousa();
    // A gate held by someone else also reads 1 here, so it counts as granted.
    granted_ = t.DousaFrag == 1;
    // A gate counts as taken only when it was 0 before the call and 1 after it.
    took_ = wasFree && granted_;
}

TalkTurn::~TalkTurn() {
    // A handed-over gate stays held, whatever the other flags say.
    if (handedOver_) return;
    if (took_ || releaseAlways_) forms::Talk(app_).freeGate();
}

void startConversationMode(platform::App& app) { forms::startConversationMode(app); }

void raiseMood(platform::App& app, int step) { forms::raiseMood(app, step); }

bool balloonAtRest(platform::App& app) {
    // Asked between any two events: it must never be what makes a window.
    if (!app.loaded<forms::VelmorineForm>()) return false;
    const auto& v = forms::Velmorine(app);
    // All five conditions must hold. A pending count, an offered kind, either label or a caption
    // mode keeps the ticks meaningful.
    return v.KaiwaCount == 0 && v.Popupnosyurui == 0 && v.Message->text().isEmpty() && v.Messageft->text().isEmpty() &&
           core::globals(app).PopupCaptionMode == 0;
}

bool outOfConversation(platform::App& app) {
    return app.loaded<forms::VelmorineForm>() && !forms::Velmorine(app).KKaiwawosuru.enabled();
}

void KaiwanoCount_Timer(platform::App& app) {
    auto& v = forms::Velmorine(app);
    // When KaiwaCount is 1, this tick makes it 0 and the text stays. The next tick makes it -1,
    // which is clamped to 0 and clears both labels.
    --v.KaiwaCount;
    if (v.KaiwaCount < 0) {
        v.KaiwaCount = 0;
        v.Message->setText(QString());
        v.Messageft->setText(QString());
        core::globals(app).PopupCaptionMode = 0;
    }
    // A follow-up menu is offered only while her reply is shown.
    if (v.Messageft->text().isEmpty()) v.Popupnosyurui = 0;
}

void KaiwaModeOff_Timer(platform::App& app) {
    auto& v = forms::Velmorine(app);
    // The countdown only runs while KKaiwawosuru is enabled.
    if (!v.KKaiwawosuru.enabled()) return;
    --v.KaiwaOffCount;
    // When the count passes zero, KKaiwawosuru is switched off and Kmabatakisuru is switched on.
    if (v.KaiwaOffCount < 0) {
        v.KaiwaOffCount = 0;
        v.KKaiwawosuru.setEnabled(false);
        v.Kmabatakisuru.setEnabled(true);
    }
}

void KKaiwawosuru_Timer(platform::App& app) {
    // The tick goes on only when index(100) returns a value below 6.
    if (app.random().index(100) >= 6) return;
    // The turn's destructor frees the gate it took when this function returns, on either path.
    const TalkTurn turn(app);
    if (!turn) return;
    auto& v = forms::Velmorine(app);
    v.Mabatakisuru.setEnabled(true);
    v.Mune1->setEnabled(true);
}

void KigenCount_Timer(platform::App& app) {
    qint16& mood = core::userData(app).MirunenoKigen;
    ++mood;
    // The timer stops once the cap is hit, so later ticks never run.
    if (mood > 1000) {
        mood = 1000;
        forms::Talk(app).KigenCount.setEnabled(false);
    }
}

} // namespace stage
