/*
 * Gives the hidden Talk form its dialogue menus and thirteen timers, all created stopped, and runs
 * the turn gate. Dousa and HonyomuDousa first ask anyAnimationRunning whether any of 24 animation
 * timers on either form is enabled. Only when none is do they swap the main form's idle blink
 * timer for its conversation timer and set their flag. Dousa also refuses while DousaFrag is set
 * and raises the mood by 10; freeGate clears DousaFrag.
 */
#include "forms/TalkForm.h"

#include "core/Settings.h"
#include "forms/TalkMenus.h"
#include "forms/VelmorineForm.h"

#include <array>

namespace forms {

platform::Timer& TalkForm::makeTimer(const char16_t* name, int interval) {
    // All stopped at creation; each part of the program attaches its own handler.
    return timer(QString::fromUtf16(name), interval, false, {});
}

// Listed in the members' declaration order, so the timers are made in that order.
TalkForm::TalkForm(platform::App& app)
    : Form(app), menus(talkMenuTable()), Gaantosuru(makeTimer(u"Gaantosuru", 80)),
      Metenninaru(makeTimer(u"Metenninaru", 100)), Punpunsuru(makeTimer(u"Punpunsuru", 80)),
      Nikottosuru2(makeTimer(u"Nikottosuru2", 80)), KigenCount(makeTimer(u"KigenCount", 1000)),
      SokuSyuuryou(makeTimer(u"SokuSyuuryou", 2500)), ZidouSyuuryou(makeTimer(u"ZidouSyuuryou", 15000)),
      TimerOff(makeTimer(u"TimerOff", 1000)), MiruneCall(makeTimer(u"MiruneCall", 100)),
      MemoOsirase(makeTimer(u"MemoOsirase", 6000)), MemoOsirasegoHiraku(makeTimer(u"MemoOsirasegoHiraku", 200)),
      ScdlOsirase(makeTimer(u"ScdlOsirase", 5000)), ScdlOsirasegoHiraku(makeTimer(u"ScdlOsirasegoHiraku", 200)) {}

bool anyAnimationRunning(platform::App& app, bool countReadingLoop) {
    auto& v = app.form<VelmorineForm>();
    auto& t = app.form<TalkForm>();
    // In the order the gate has always tested them.
    const std::array<const platform::Timer*, 24> timers{
        &v.Kyattosuru,  &v.Kyattosurua, &v.Mabatakisuru, &v.Kamiwokakiageru, &v.Honwotoru,  &v.Coffireru,
        &v.Honwodasu,   &v.Honwodasua,  &v.Honwomodosu,  &v.Honwomodosua,    &v.Mekuru,     &v.Honmabataki,
        &v.Honwotoziru, &v.Modosu,      &v.Khonwoyomu,   &v.Warai,           &v.Syaberi1,   &v.Ureiwo,
        &v.Nikottosuru, &v.Uruurusuru,  &t.Gaantosuru,   &t.Metenninaru,     &t.Punpunsuru, &t.Nikottosuru2};
    for (const platform::Timer* timer : timers) {
        // With countReadingLoop false only Khonwoyomu is skipped, so HonyomuDousa can open during
        // the reading loop alone.
        if (!countReadingLoop && timer == &v.Khonwoyomu) continue;
        if (timer->enabled()) return true;
    }
    return false;
}

void startConversationMode(platform::App& app) {
    auto& v = app.form<VelmorineForm>();
    v.Kmabatakisuru.setEnabled(false);
    v.KKaiwawosuru.setEnabled(true);
}

void raiseMood(platform::App& app, int step) {
    qint16& mood = core::userData(app).MirunenoKigen;
    // Summed as int, then clamped at the top: mood 995 plus step 10 gives 1000; no lower bound.
    mood = static_cast<qint16>(std::min(1000, mood + step));
}

void TalkForm::Dousa() {
    platform::App& app = this->app();
    auto& t = *this;
    // A set flag means the gate is held: no mode change, no mood gain.
    if (t.DousaFrag != 0) return;
    if (anyAnimationRunning(app)) return;
    startConversationMode(app);
    t.DousaFrag = 1;
    raiseMood(app, 10);
}

void TalkForm::HonyomuDousa() {
    platform::App& app = this->app();
    if (anyAnimationRunning(app, false)) return;
    startConversationMode(app);
    HonyomuDousaFrag = 1;
}

} // namespace forms
