#pragma once

namespace platform {
class App;
}

namespace mascot {

// Whether any of her animations runs; the reading loop counts unless left out.
bool anyAnimationRunning(platform::App& app, bool countReadingLoop = true);

// The turn gate every dialogue turn passes: refuses while she animates, otherwise marks
// her busy (Talk.DousaFrag = 1), raises the mood by 10 and starts conversation mode.
void Dousa(platform::App& app);
// The variant for callers that may interrupt her reading: the reading loop does not
// refuse, the mood stays, Talk.HonyomuDousaFrag = 1.
void HonyomuDousa(platform::App& app);

// Conversation mode on, idle behaviour off.
void startConversationMode(platform::App& app);
// The mood up by `step`, at most 1000.
void raiseMood(platform::App& app, int step);

// The timers of the turn.
void KaiwanoCount_Timer(platform::App& app);
void KaiwaModeOff_Timer(platform::App& app);
void KKaiwawosuru_Timer(platform::App& app);
void KigenCount_Timer(platform::App& app);

} // namespace mascot
