#pragma once

#include "core/FrameSets.h"
#include "platform/App.h"
#include "platform/Menu.h"

namespace forms {

// The hidden dialogue form Talk: the turn gate with its flags, the dialogue menus Talk1
// to Talk21 and omHenzi, four of her face animations with their frame sets, and the
// timers of the reminders and the exits.
// Whether any of her animations runs; the reading loop counts unless left out.
bool anyAnimationRunning(platform::App& app, bool countReadingLoop = true);
// Conversation mode on, idle behaviour off.
void startConversationMode(platform::App& app);
// The mood up by `step`, at most 1000.
void raiseMood(platform::App& app, int step);

class TalkForm : public platform::Form {
public:
    explicit TalkForm(platform::App& app);

    qint16 DousaFrag = 0;
    qint16 HonyomuDousaFrag = 0;
    qint16 MesRes = 0;
    qint16 Zzz = 0; // the sheep count of the sleepless night
    qint16 ZidouSyuuryouCount = 0;
    qint16 SokuSyuuryouCount = 0;

    // The turn gate: callers read DousaFrag and HonyomuDousaFrag afterwards.
    void Dousa();
    void HonyomuDousa();
    // The one way the gate is freed: by the end of a turn's bracket (stage::TalkTurn) and by
    // FinishTurn, the last step of every answered turn.
    void freeGate() { DousaFrag = 0; }

    platform::MenuSet menus;
    core::FrameSetStore frames{core::FrameOwner::Talk};

    // ---- timers, in the order they are made ----
    // Each timer's tick is attached by the program: program/Wiring.cpp lists every timer with
    // its handler, and the four faces play their rows of mascot/AnimationTable.cpp. A timer
    // that is in neither has no work yet.
    // Her faces (mascot/AnimationTable):
    platform::Timer& Gaantosuru;
    platform::Timer& Metenninaru;
    platform::Timer& Punpunsuru;
    platform::Timer& Nikottosuru2;
    // The mood's recovery (mascot/TurnGate):
    platform::Timer& KigenCount;
    // The immediate and the automatic exit (program/Exits):
    platform::Timer& SokuSyuuryou;
    platform::Timer& ZidouSyuuryou;
    // The countdown button's watchdog (mascot/ToolBar) and the call (time keeping):
    platform::Timer& TimerOff;
    platform::Timer& MiruneCall;
    // The memo pad and the schedule book: their notices and their opening after a hand-over
    // (schedule/HandOver):
    platform::Timer& MemoOsirase;
    platform::Timer& MemoOsirasegoHiraku;
    platform::Timer& ScdlOsirase;
    platform::Timer& ScdlOsirasegoHiraku;

private:
    platform::Timer& makeTimer(const char16_t* name, int interval);
};

} // namespace forms
