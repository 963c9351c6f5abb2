#pragma once

#include "dialogue/Stage.h"
#include "stage/ReplyTurn.h"
#include "stage/TimerTurn.h"
#include "platform/App.h"

#include <span>

// The timers and menus of the hidden form Talk2: one table per family, and the few steps their
// items add to the turn.
namespace dialogue {

// After the turn: the item's keyword into its field, and the settings saved at once.
void storeAnswer(Turn& t);

// Her answers on Talk2 stay eight seconds with nine ticks of conversation; a few run one tick
// longer. Her questions use the longer pair or stay only seven seconds.
inline constexpr Counters AnswerCounters{8, 9};
inline constexpr Counters LongerCounters{8, 10};
inline constexpr Counters ShortCounters{7, 9};

// A reply of the weekday answers: no voice, and the offer ends unless the row names a menu.
constexpr ReplyRow reply(int r, Face face, const char16_t* line, qint16 next = stage::kind::mOhanasi) {
    return {.key = r, .face = face, .line = line, .kind = next};
}
// A reply among the six of one branch (a state value picks the branch, the draw the reply).
constexpr ReplyRow branchReply(int branch, int r, Face face, const char16_t* line, qint16 next = stage::kind::mOhanasi,
                               TurnHook amend = nullptr) {
    return {.key = branch, .sub = r, .face = face, .line = line, .kind = next, .amend = amend};
}

// An answer the user gives: one of six replies, then the item's keyword stored and saved.
constexpr ReplyTurn rememberedAnswer(std::span<const ReplyRow> rows, Counters counters = AnswerCounters) {
    return {.counters = counters, .selector = {Pick::Draw, 6}, .rows = rows, .afterFinish = storeAnswer};
}
// A puzzled answer: its branch by the count of its clicks, which every click raises.
constexpr ReplyTurn dodge(std::span<const ReplyRow> rows, qint16 (*dodged)(platform::App&), TurnHook count,
                          TurnHook afterFinish) {
    return {.counters = AnswerCounters,
            .selector = {.pick = Pick::State, .state = dodged},
            .rows = rows,
            .afterFinish = afterFinish,
            .last = count};
}

// Her lines that more than one menu of Talk2 says.
inline constexpr const char16_t* DontTeaseMe = u"もーう、からかわないでください・・・{name}";

std::span<const TimerItem> weekdayQuestionItems(); // Donnasyuuka ... Donnasyuudattaka
std::span<const ReplyItem> weekPlanItems();        // Talk32
std::span<const ReplyItem> moodRoomItems();        // Talk33, Talk34
std::span<const ReplyItem> shoutSnackItems();      // Talk35, Talk36
std::span<const ReplyItem> weekReviewItems();      // Talk37
std::span<const ReplyItem> healthAnswerItems();    // Talk38
std::span<const ReplyItem> coffeeThanksItems();    // Talk39, and the unregister prompt of Talk40
std::span<const TimerItem> idleTopicItems();       // wadaiTenki ... wadaiSutoresu
std::span<const ReplyItem> adviceItems();          // mAdobaisu, the themes of Talk45
std::span<const TimerItem> monologueItems();       // the themes' step timers, the reply after mTenTen
std::span<const TimerItem> delayedReplyItems();    // the farewell and the apology after a typed sentence

// An idle question has asked or tried to: the picker stops.
void stopPicker(Turn& t);

// A monologue: the theme item that starts it, its step timer, the pause each line but the
// last sets before the next, and its step count (the line to say next, from 0).
struct AdviceCounts {
    qint16 NayamiCount = 0;
    qint16 DoryokuCount = 0;
    qint16 SippaiCount = 0;
    qint16 KodokuCount = 0;
    qint16 ZikokenoCount = 0;
};
struct Monologue {
    const char16_t* item;
    const char16_t* timer;
    std::span<const int> pauses;
    qint16 AdviceCounts::*count;
};
std::span<const Monologue> monologues();
template <qint16 AdviceCounts::*count> qint16 stepOf(platform::App& app) { return app.state<AdviceCounts>().*count; }
// The theme item empties the balloon first, and afterwards starts its step timer.
void clearBalloon(Turn& t);
void startMonologue(Turn& t);
// After a line: the pause before the next one, or, after the last, the monologue back at rest.
void nextStep(Turn& t);
// The delayed replies, once said, switch their starters off; the farewell then ends the program.
void stopRepeatOffer(Turn& t);
void stopApologyStarter(Turn& t);
void stopFarewellStarterAndExit(Turn& t);

// The timers of Talk2 that only decide or relay: the idle topic picker, the starters of the
// delayed replies, and the busy-talking item of Talk46.
void wireTalk2Relays(platform::Form& form);

// The weekday answers she remembers, each a settings field of its own.
enum class WeekdayAnswer { WeekPlan, Mood, Room, Shout, Snack, Health };
// The fixed keyword an answer stores: a text of its own, not the item's caption.
struct AnswerKeyword {
    const char16_t* item;
    WeekdayAnswer answer;
    const char16_t* keyword;
};
std::span<const AnswerKeyword> answerKeywords();
// The stored answer as a text; an unset value reads as the empty text.
QString storedAnswer(platform::App& app, WeekdayAnswer answer);

// The three puzzled answers ("え？", "ほえ？", "は？？？") count their clicks, refused ones too:
// 0 while she still asks again (up to the third click), 1 once she is annoyed.
qint16 planDodged(platform::App& app);
qint16 moodDodged(platform::App& app);
qint16 reviewDodged(platform::App& app);
void countPlanDodge(Turn& t);
void countMoodDodge(Turn& t);
void countReviewDodge(Turn& t);
// The counts stop where nothing changes any more.
inline constexpr qint16 DodgesBeforeAnnoyed = 3;

// The counts of the puzzled answers that live only for one run.
struct Talk2Dodges {
    qint16 MoodDodgeCount = 0;
    qint16 ReviewDodgeCount = 0;
};

// The week review: which branch the stored plan takes, by exact comparison of the whole text.
enum ReviewBranch : qint16 { NoPlan = 0, FirstPlan = 1, SecondPlan = 2, OtherPlan = 3 };
qint16 reviewBranch(platform::App& app, const char16_t* first, const char16_t* second = nullptr);
// The stored plan in the line where "%1" stands, unchanged.
void splicePlan(Turn& t);
// The annoyed review dodge forgets the plan, and saves at once.
void forgetPlanWhenAnnoyed(Turn& t);

} // namespace dialogue
