#pragma once

#include "stage/VoicedLine.h"
#include "stage/Faces.h"

#include <array>

namespace platform {
class App;
}

namespace mascot {

// What a toggle button says when it closes (its active image was showing) and when it opens.
struct ToggleLines {
    const char16_t* closed;
    const char16_t* opened;
};
extern const ToggleLines MemoToggle;
extern const ToggleLines SkdlToggle;
extern const ToggleLines SoundToggle;
extern const ToggleLines LauncherToggle;
// Said by the launcher itself whenever it is closed, whoever closes it.
extern const QString LauncherClosedLine;

// The countdown button's lines: one of six is drawn for each answer of hers.
struct FacedLine {
    stage::VoicedLine line;
    stage::Face face;
};
const std::array<stage::VoicedLine, 6>& countdownInterruptedLines(); // she puts the book away, willing
const std::array<FacedLine, 6>& countdownAgreeLines();
const std::array<stage::VoicedLine, 6>& countdownReluctantLines(); // she puts the book away, unwilling
const std::array<FacedLine, 6>& countdownRefusalLines();
extern const char16_t* const CountdownBusyLine; // willing, but in the middle of something
extern const char16_t* const CountdownOffLine;
// The lines the countdown button and the clock picture share: asked to set either, she answers
// alike when she is called from her book, reluctant or refusing.
extern const char16_t* const DidYouCallLine;
extern const char16_t* const WasReadingLine;
extern const char16_t* const NotKeenLine;
extern const char16_t* const NotInTheMoodLine;
extern const char16_t* const SulkingLine;
extern const char16_t* const CallLaterLine;
extern const char16_t* const ButLine;

// The hover tips.
struct TwoStateTips {
    const char16_t* normal;
    const char16_t* active;
};
extern const TwoStateTips MemoTips;
extern const TwoStateTips SoundTips;
QString scheduleTip(qint64 today, qint64 tomorrow);
QString launcherTip(int folders, int files, int mails, int urls);
// running: the countdown tick runs; secondsLeft and minutesChosen as the countdown holds them.
QString countdownTip(bool running, int secondsLeft, int minutesChosen);

} // namespace mascot
