/*
 * Builds the talk form: it keeps talkMenuTable() as its menus, creates thirteen named timers, all
 * stopped, and then passes itself to mascot::wireTalk; Dousa and HonyomuDousa forward to the
 * mascot with the app.
 */
#include "dialogue/talk/TalkForm.h"

#include "dialogue/talk/TalkMenus.h"
#include "mascot/TurnGate.h"
#include "mascot/Wiring.h"

namespace dialogue {

platform::Timer& TalkForm::makeTimer(const char16_t* name, int interval) {
    // All stopped at creation; each part of the program attaches its own handler.
    return timer(QString::fromUtf16(name), interval, false, {});
}

TalkForm::TalkForm(platform::App& app)
    : Form(app), menus(talkMenuTable()), Gaantosuru(makeTimer(u"Gaantosuru", 80)),
      Metenninaru(makeTimer(u"Metenninaru", 100)), Punpunsuru(makeTimer(u"Punpunsuru", 80)),
      Nikottosuru2(makeTimer(u"Nikottosuru2", 80)), KigenCount(makeTimer(u"KigenCount", 1000)),
      SokuSyuuryou(makeTimer(u"SokuSyuuryou", 2500)), ZidouSyuuryou(makeTimer(u"ZidouSyuuryou", 15000)),
      TimerOff(makeTimer(u"TimerOff", 1000)), MiruneCall(makeTimer(u"MiruneCall", 100)),
      MemoOsirase(makeTimer(u"MemoOsirase", 6000)), MemoOsirasegoHiraku(makeTimer(u"MemoOsirasegoHiraku", 200)),
      ScdlOsirase(makeTimer(u"ScdlOsirase", 5000)), ScdlOsirasegoHiraku(makeTimer(u"ScdlOsirasegoHiraku", 200)) {
    // Must come last: the timers it wires exist only once the initialiser list has finished.
    mascot::wireTalk(*this);
}

void TalkForm::Dousa() { mascot::Dousa(app()); }

void TalkForm::HonyomuDousa() { mascot::HonyomuDousa(app()); }

} // namespace dialogue
