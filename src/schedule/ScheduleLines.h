#pragma once

#include "stage/ReadingInterruption.h"
#include "stage/ReplyTurn.h"

#include <array>

namespace schedule::lines {

// Her words about the week's appointments: the slot alarm, the listing of today and tomorrow,
// her answers in the schedule menus, the start-up reminder and the book handed back.
// "{name}" is the user's name and honorific; "%1", "%2" the figures each line names.

// The slot alarm: "%1" the slot's hour, "%2" its minute, in plain digits.
extern const char16_t* const SlotAlarm;

// The listing in the chat list: "%1" the weekday's name.
extern const char16_t* const TodayHeading;
extern const char16_t* const TomorrowHeading;
extern const QString ListRule;

// Today's next slot: an opener, then the slot's time and the weekday's phrase (Sunday first),
// or the line that nothing is left today.
extern const std::array<const char16_t*, 3> NextOpeners;
extern const std::array<const char16_t*, 7> NextPhrases;
extern const char16_t* const NothingLeftToday;

// The rows of the schedule menus' answers.
extern const std::array<stage::ReplyRow, 3> ListRows;    // "今日、明日の予定を一覧で…"
extern const std::array<stage::ReplyRow, 6> DeclineRows; // "今はいいよ", "やめておく"
extern const std::array<stage::ReplyRow, 6> BringRows;   // "スケジュール帳をとって", "見たい"

// The start-up reminder, by the bands of today's count K and tomorrow's A (0, 1 to 9, 10 or
// more): line 3 × band(K) + band(A); "%1" is K, "%2" A.
extern const std::array<const char16_t*, 9> ReminderLines;

// Handing a book back to her: she takes it when willing, refuses when not, and closes her own
// book first when she was reading. The interruption and refusal rows are one table each for
// every book she is handed back.
extern const std::array<stage::ReplyRow, 6> PutAwayRows;
inline constexpr auto PutAwayInterruptionRows =
    stage::readingRows({stage::Voice::None, stage::Voice::Omatase, stage::Voice::None, stage::Voice::None,
                        stage::Voice::Omatase, stage::Voice::None});
extern const std::array<stage::ReplyRow, 6> PutAwayRefusalRows;

} // namespace schedule::lines
