#pragma once

#include <QtGlobal>

namespace platform {
class App;
}

namespace stage {

// Action starters: each switches one animation on; an animation already running goes on.
void StartCoffireru(platform::App& app);
void StartGaantosuru(platform::App& app);
void StartHonwodasu(platform::App& app);
void StartKamiwokakiageru(platform::App& app);
void StartKyattosuru(platform::App& app);
void StartKyattosurua(platform::App& app);
void StartMabatakisuru(platform::App& app);
void StartMetenninaru(platform::App& app);
void StartNikottosuru(platform::App& app);
void StartNikottosuru2(platform::App& app);
void StartPunpunsuru(platform::App& app);
void StartSyaberi1(platform::App& app);
void StartUreiwo(platform::App& app);
void StartUruurusuru(platform::App& app);
void StartWarai(platform::App& app);

// The next click opens the main talk menu.
void ResetPopupnosyurui(platform::App& app);

// When she is free: a smile, a giggle, a word or a toss of the hair, with a voice.
void RandomReaction(platform::App& app);
// The same, without the voice.
void RandomGesture(platform::App& app);

// One of n fixed lines: a uniform 0..n-1, also kept as the last drawn index.
// Wider than the 16 bits the program once had, so a dictionary of more than 32767 entries
// is drawn from whole.
int RandomIndex(platform::App& app, int n);
int LastRandomIndex(platform::App& app);

// The mood one step down, never below its bound.
void LowerMood(platform::App& app);
// The same, then dotted eyes or a pout.
void LowerMoodAndSulk(platform::App& app);

} // namespace stage
