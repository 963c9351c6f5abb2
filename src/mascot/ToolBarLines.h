#pragma once

#include "stage/LineFamily.h"
#include "stage/ReplyTurn.h"

#include <QString>

#include <array>

namespace platform {
class App;
}

namespace mascot {

// What a toggle button says when it closes (its active image was showing), key Closed, and
// when it opens, key Opened.
inline constexpr int Closed = 0;
inline constexpr int Opened = 1;
using ToggleRows = std::array<stage::ReplyRow, 2>;
extern const ToggleRows MemoToggle;
extern const ToggleRows SkdlToggle;
extern const ToggleRows SoundToggle;
// Its Closed row is said by the launcher itself whenever it is closed, whoever closes it.
extern const ToggleRows LauncherToggle;

// The countdown button's answers: rows keyed by a draw of six for each answer of hers.
std::span<const stage::ReplyRow> countdownInterruptedRows(); // she puts the book away, willing
std::span<const stage::ReplyRow> countdownAgreeRows();
std::span<const stage::ReplyRow> countdownReluctantRows(); // she puts the book away, unwilling
std::span<const stage::ReplyRow> countdownRefusalRows();
// Its notices, keyed Busy (willing, but in the middle of something) and Off.
inline constexpr int Busy = 0;
inline constexpr int Off = 1;
std::span<const stage::ReplyRow> countdownNoticeRows();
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

// The tool bar's lines, for the lines tool.
stage::LineFamily toolBarFamily();

} // namespace mascot
