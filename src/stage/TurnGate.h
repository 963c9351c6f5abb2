#pragma once

#include <QtGlobal>

namespace platform {
class App;
}

namespace stage {

// Whether any of her animations runs; the reading loop counts unless left out.
bool anyAnimationRunning(platform::App& app, bool countReadingLoop = true);

// The turn gate every dialogue turn passes (Talk.Dousa: refuses while she animates, otherwise
// marks her busy with Talk.DousaFrag = 1, raises the mood by 10 and starts conversation mode)
// is taken only through the bracket TalkTurn below.
// Its reading variant, for callers that may interrupt her reading: the reading loop does not
// refuse, the mood stays, Talk.HonyomuDousaFrag = 1.
void HonyomuDousa(platform::App& app);
// The reading gate is free again (Talk.HonyomuDousaFrag = 0): the call it let through is over,
// and the next one asks it afresh. Only the stage's named calls set and clear it.
void freeReadingGate(platform::App& app);

// One turn's hold on the talk gate: the gate is asked when the turn begins and freed when
// the turn ends, on every way out, errors included. It frees only a gate it took itself:
// a gate that someone else holds stays theirs. Besides here, the gate is freed only at the end
// of an answered turn (FinishTurn, and the typed sentence's answer, which ends the same way)
// and when the chat window closes on a sentence still waiting; all through TalkForm::freeGate.
class TalkTurn {
public:
    // Passes the gate (Talk.Dousa).
    explicit TalkTurn(platform::App& app);
    // Sets the balloon and conversation counters first (they count even when she refuses),
    // then passes the gate.
    TalkTurn(platform::App& app, qint16 count, qint16 offCount);
    ~TalkTurn();
    TalkTurn(const TalkTurn&) = delete;
    TalkTurn& operator=(const TalkTurn&) = delete;

    // Whether she may speak: the gate reads 1 after the call.
    bool granted() const { return granted_; }
    explicit operator bool() const { return granted_; }
    // The turn's answer comes in a later event (a typed sentence waiting for its reply, the
    // goodbye handed to the exit timers): the gate stays held when this turn ends. Says whether
    // this turn took the gate it passes on (false when someone held it already).
    bool handOver() {
        handedOver_ = true;
        return took_;
    }
    // This turn answers a gate an earlier turn handed over: it frees it as its own.
    void takeOver() { took_ = granted_; }
    // The few handlers that clear the flag whether or not she let the turn through.
    void releaseEvenIfRefused() { releaseAlways_ = true; }

private:
    void pass();

    platform::App& app_;
    bool took_ = false;
    bool granted_ = false;
    bool handedOver_ = false;
    bool releaseAlways_ = false;
};

// Conversation mode on, idle behaviour off.
void startConversationMode(platform::App& app);
// The mood up by `step`, at most 1000.
void raiseMood(platform::App& app, int step);

// The timers of the turn, and the states in which their tick would change nothing.
bool balloonAtRest(platform::App& app);     // KaiwanoCount: the balloon empty, nothing offered
bool outOfConversation(platform::App& app); // KaiwaModeOff: conversation mode off
void KaiwanoCount_Timer(platform::App& app);
void KaiwaModeOff_Timer(platform::App& app);
void KKaiwawosuru_Timer(platform::App& app);
void KigenCount_Timer(platform::App& app);

} // namespace stage
