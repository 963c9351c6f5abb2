#pragma once

#include "stage/ReplyTurn.h"

#include <span>

namespace platform {
class App;
}

namespace schedule {

// Her schedule menus on Talk2: today's next appointment ("これからの予定はどうなっている？" in
// Talk42 and Talk47, whose answer offers Talk53), today's and tomorrow's list in the chat
// window, the book brought out ("スケジュール帳をとって", "見たい") and the offer declined
// ("今はいいよ", "やめておく"). Reply turns, rows in ScheduleLines.
std::span<const stage::ReplyItem> scheduleQuestionItems();

// The start-up reminder: SkdlKakuninSuruka, armed at start-up when the user asked for it,
// switches on SkdlKakuningoOff, which says today's and tomorrow's counts as soon as the balloon
// is empty and she is free, offers Talk42 and stops both: it comes once. Its face and voice
// come by Rnd × 3 rounded (a half to the even side), so the two ends come half as often.
void SkdlKakuninSuruka_Timer(platform::App& app);
void SkdlKakuningoOff_Timer(platform::App& app);
// Its line for today's count K and tomorrow's A, and its look for the draw (0 to 1).
QString reminderLine(qint64 today, qint64 tomorrow);
struct ReminderLook {
    stage::Face face;
    forms::Voice voice;
};
ReminderLook reminderLook(double draw);

// The hooks of those turns.
void findNext(stage::Turn& t);         // today's next slot, looked up as the turn begins
void nextSlotLine(stage::Turn& t);     // the opener followed by that slot or by "nothing left"
void rememberNextSlot(stage::Turn& t); // the slot becomes the call-up's, unless a call waits
void listBothDays(stage::Turn& t);     // today's and tomorrow's sections into the chat list
void bringBook(stage::Turn& t);        // she takes the book out and hands it over

// The band of a count: 0 for none, 1 for 1 to 9, 2 for 10 or more.
int countBand(qint64 n);

} // namespace schedule
