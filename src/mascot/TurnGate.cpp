/*
 * Decides whether a dialogue turn may begin by scanning a fixed list of animation timers on the
 * main and talk forms, and when none runs, turns Kmabatakisuru off and KKaiwawosuru on. Dousa also
 * sets Talk's DousaFrag and raises the stored mood, while HonyomuDousa ignores the reading-loop
 * timer. KKaiwawosuru_Timer clears DousaFrag again. KaiwanoCount_Timer and KaiwaModeOff_Timer
 * count down until the balloon clears or conversation mode ends.
 */
#include "mascot/TurnGate.h"

#include "core/Globals.h"
#include "core/Settings.h"
#include "core/VelmorineForm.h"
#include "dialogue/talk/TalkForm.h"

#include <array>

namespace mascot {

bool anyAnimationRunning(platform::App& app, bool countReadingLoop) {
    auto& v = app.form<core::VelmorineForm>();
    auto& t = app.form<dialogue::TalkForm>();
    // In the order the gate has always tested them.
    const std::array<const platform::Timer*, 24> timers{
        &v.Kyattosuru,   &v.Kyattosurua,  &v.Mabatakisuru, &v.Kamiwokakiageru, &v.Honwotoru,   &v.Coffireru,
        &v.Honwodasu,    &v.Honwodasua,   &v.Honwomodosu,  &v.Honwomodosua,    &v.Mekuru,      &v.Honmabataki,
        &v.Honwotoziru,  &v.Modosu,       &v.Khonwoyomu,   &v.Warai,           &v.Syaberi1,    &v.Ureiwo,
        &v.Nikottosuru,  &v.Uruurusuru,   &t.Gaantosuru,   &t.Metenninaru,     &t.Punpunsuru,  &t.Nikottosuru2};
    for (const platform::Timer* timer : timers) {
        // Timers are compared by address, so only the Khonwoyomu entry is skipped.
        if (!countReadingLoop && timer == &v.Khonwoyomu) continue;
        if (timer->enabled()) return true;
    }
    return false;
}

void startConversationMode(platform::App& app) {
    auto& v = app.form<core::VelmorineForm>();
    v.Kmabatakisuru.setEnabled(false);
    v.KKaiwawosuru.setEnabled(true);
}

void raiseMood(platform::App& app, int step) {
    qint16& mood = core::userData(app).MirunenoKigen;
    // The sum is taken as int before the cap, so it cannot wrap a qint16: mood 995 with step 10
    // gives 1000.
    mood = static_cast<qint16>(std::min(1000, mood + step));
}

void Dousa(platform::App& app) {
    auto& t = app.form<dialogue::TalkForm>();
    // A second turn is refused until DousaFrag goes back to 0.
    if (t.DousaFrag != 0) return;
    if (anyAnimationRunning(app)) return;
    startConversationMode(app);
    t.DousaFrag = 1;
    raiseMood(app, 10);
}

void HonyomuDousa(platform::App& app) {
    if (anyAnimationRunning(app, false)) return;
    startConversationMode(app);
    app.form<dialogue::TalkForm>().HonyomuDousaFrag = 1;
}

void KaiwanoCount_Timer(platform::App& app) {
    auto& v = app.form<core::VelmorineForm>();
    --v.KaiwaCount;
    // The balloon clears on the tick that takes the count below zero: from 3 that is the fourth
    // tick.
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
    auto& v = app.form<core::VelmorineForm>();
    // The count only drains while conversation mode is on.
    if (!v.KKaiwawosuru.enabled()) return;
    --v.KaiwaOffCount;
    if (v.KaiwaOffCount < 0) {
        v.KaiwaOffCount = 0;
        v.KKaiwawosuru.setEnabled(false);
        v.Kmabatakisuru.setEnabled(true);
    }
}

void KKaiwawosuru_Timer(platform::App& app) {
    if (app.random().index(100) >= 6) return;
    auto& t = app.form<dialogue::TalkForm>();
    // Dousa leaves DousaFrag at 1 only when the gate let the turn through.
    t.Dousa();
    if (t.DousaFrag != 1) return;
    auto& v = app.form<core::VelmorineForm>();
    v.Mabatakisuru.setEnabled(true);
    v.Mune1->setEnabled(true);
    t.DousaFrag = 0;
}

void KigenCount_Timer(platform::App& app) {
    qint16& mood = core::userData(app).MirunenoKigen;
    ++mood;
    if (mood > 1000) {
        mood = 1000;
        app.form<dialogue::TalkForm>().KigenCount.setEnabled(false);
    }
}

} // namespace mascot
