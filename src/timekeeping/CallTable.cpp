// The call at a chosen time, set in four steps: the request, the morning or the afternoon, the
// hour, the minute; "鳴らさない" in either hour menu clears it. A draw of two picks her face
// (1 a smile, 0 talking) where a step has one line; the morning and afternoon answers are drawn
// from three and followed by a random reaction.
#include "timekeeping/CallAtTime.h"
#include "timekeeping/Countdown.h"

#include "stage/ReplyNames.h"
#include "timekeeping/AlarmAnnouncement.h"

namespace timekeeping {
namespace {

using namespace stage;
using namespace stage::names;

// clang-format off
// "h" and "n" are the time now.
constexpr const char16_t* WhenShallICall = u"えっと・・・・・今h時n分ですけど・・・何時にお呼びしましょうか";
// Both rows say the same line, which callTimeLine fills with the time now at "h" and "n"; the face
// draw picks the talking face with its voice (key 0) or the silent smile (key 1), and kind Talk50
// is the same kind the clock picture offers after a willing answer.
constexpr ReplyRow Request[] = {
    {.key = 0, .face = Syaberi1, .line = WhenShallICall, .voice = KoeHai, .kind = kind::Talk50, .amend = callTimeLine},
    {.key = 1, .face = Nikottosuru, .line = WhenShallICall, .kind = kind::Talk50, .amend = callTimeLine},
};

// Chosen by a draw of three with RandomReaction as the face; these rows carry kind mmCall and the
// afternoon rows mmCall2, the only field that tells the two answers apart beyond the text.
constexpr ReplyRow Morning[] = {
    {.key = 0, .face = RandomReaction, .line = u"えーと、午前中のいつ頃でしょう・・・？", .kind = kind::mmCall},
    {.key = 1, .face = RandomReaction, .line = u"午前中の・・・・いつ頃お呼びしましょう？", .kind = kind::mmCall},
    {.key = 2, .face = RandomReaction, .line = u"午前中ですね？　・・・いつ頃でしょうか？", .kind = kind::mmCall},
};
constexpr ReplyRow Afternoon[] = {
    {.key = 0, .face = RandomReaction, .line = u"えーと、午後のいつ頃ですか・・・？", .kind = kind::mmCall2},
    {.key = 1, .face = RandomReaction, .line = u"午後の・・・・いつ頃お呼びすればいいのでしょうか？", .kind = kind::mmCall2},
    {.key = 2, .face = RandomReaction, .line = u"午後ですね？　・・・いつ頃でしょうか？", .kind = kind::mmCall2},
};

// "%1" is the hour as the item names it: "午前１１時".
constexpr const char16_t* WhichMinute = u"それでは、%1・・・何分にお呼びしましょうか？";
// Shared by all twenty-four hour items through HourTurn; hourLine puts into "%1" the hour as the
// chosen item names it, so the same two rows serve mAM0 to mPM11.
constexpr ReplyRow Hour[] = {
    {.key = 0, .face = Syaberi1, .line = WhichMinute, .voice = KoeHai, .kind = kind::mKomakaizikan, .amend = hourLine},
    {.key = 1, .face = Nikottosuru, .line = WhichMinute, .voice = KoeHai, .kind = kind::mKomakaizikan, .amend = hourLine},
};

// "%1" is the call's hour in plain digits, "%2" the minute as the minute item names it.
constexpr const char16_t* IllCallYou = u"分かりました　それでは、%1時・・・%2にお呼びしますね　{name}！";
// Example: with the call's hour set to 15 and item m30punB, "%1" becomes 15 and "%2" the item's
// when, giving "それでは、15時・・・３０分にお呼びしますね"; for m0funB "%2" reads "ちょうど".
constexpr ReplyRow Minute[] = {
    {.key = 0, .face = Syaberi1, .line = IllCallYou, .voice = KoeWakattawa, .kind = kind::mOhanasi, .amend = minuteLine},
    {.key = 1, .face = Nikottosuru, .line = IllCallYou, .voice = KoeWakattawa, .kind = kind::mOhanasi, .amend = minuteLine},
};

// Drawn from three by NoCallTurn; key 0 alone is the shocked face with its own voice, key 1 has no
// voice, and no row sets a kind.
constexpr ReplyRow NoCall[] = {
    {.key = 0, .face = Gaantosuru, .line = u"あ・・あれっ？！設定しないでおくんですね～", .voice = KoeGaan},
    {.key = 1, .face = Metenninaru, .line = u"それでは、特にコールの設定をしなくてもいいんですね？"},
    {.key = 2, .face = Syaberi1, .line = u"それでは、特に呼ばなくてもいいんですね？", .voice = KoeWakattawa},
};

// Each item string here must match one of the six MinuteTurn entries in Items; the minute steps by
// ten from 0 to 50, and when is the text minuteLine puts into "%2".
constexpr MinuteChoice Minutes[] = {
    {u"m0funB", 0, u"ちょうど"},  {u"m10punB", 10, u"１０分"}, {u"m20punB", 20, u"２０分"},
    {u"m30punB", 30, u"３０分"}, {u"m40punB", 40, u"４０分"}, {u"m50punB", 50, u"５０分"},
};
// clang-format on

constexpr Selector FaceDraw{Pick::Draw, 2};

// The before hook earnExperience adds the request's two points ahead of her line.
constexpr ReplyTurn RequestTurn{.counters = {8, 9}, .selector = FaceDraw, .rows = Request, .before = earnExperience};
// setCallHour runs only after the line finishes, so the call's hour changes only once she has
// asked for the minute.
constexpr ReplyTurn HourTurn{.counters = {6, 8}, .selector = FaceDraw, .rows = Hour, .afterFinish = setCallHour};
// armCall runs after the confirmation finishes: only then does the minute become the call's and
// the watch start.
constexpr ReplyTurn MinuteTurn{.counters = {7, 8}, .selector = FaceDraw, .rows = Minute, .afterFinish = armCall};
// Whether she answers or not, the call is cleared.
constexpr ReplyTurn NoCallTurn{
    .counters = {8, 9}, .selector = {Pick::Draw, 3}, .rows = NoCall, .last = clearCall, .releaseEvenIfRefused = true};

// mGozen and mGogo live on OnTalk2 and carry no hooks: they only answer and lead on to an hour
// menu; every other item is on OnVelmorine, and the two 鳴らさない items, one per hour menu, share
// NoCallTurn.
constexpr ReplyItem Items[] = {
    {OnVelmorine, u"mCall", RequestTurn},
    {OnTalk2, u"mGozen", {.counters = {8, 9}, .selector = {Pick::Draw, 3}, .rows = Morning}},
    {OnTalk2, u"mGogo", {.counters = {8, 9}, .selector = {Pick::Draw, 3}, .rows = Afternoon}},
    {OnVelmorine, u"mAM0", HourTurn},
    {OnVelmorine, u"mAM1", HourTurn},
    {OnVelmorine, u"mAM2", HourTurn},
    {OnVelmorine, u"mAM3", HourTurn},
    {OnVelmorine, u"mAM4", HourTurn},
    {OnVelmorine, u"mAM5", HourTurn},
    {OnVelmorine, u"mAM6", HourTurn},
    {OnVelmorine, u"mAM7", HourTurn},
    {OnVelmorine, u"mAM8", HourTurn},
    {OnVelmorine, u"mAM9", HourTurn},
    {OnVelmorine, u"mAM10", HourTurn},
    {OnVelmorine, u"mAM11", HourTurn},
    {OnVelmorine, u"mPM0", HourTurn},
    {OnVelmorine, u"mPM1", HourTurn},
    {OnVelmorine, u"mPM2", HourTurn},
    {OnVelmorine, u"mPM3", HourTurn},
    {OnVelmorine, u"mPM4", HourTurn},
    {OnVelmorine, u"mPM5", HourTurn},
    {OnVelmorine, u"mPM6", HourTurn},
    {OnVelmorine, u"mPM7", HourTurn},
    {OnVelmorine, u"mPM8", HourTurn},
    {OnVelmorine, u"mPM9", HourTurn},
    {OnVelmorine, u"mPM10", HourTurn},
    {OnVelmorine, u"mPM11", HourTurn},
    {OnVelmorine, u"m0funB", MinuteTurn},
    {OnVelmorine, u"m10punB", MinuteTurn},
    {OnVelmorine, u"m20punB", MinuteTurn},
    {OnVelmorine, u"m30punB", MinuteTurn},
    {OnVelmorine, u"m40punB", MinuteTurn},
    {OnVelmorine, u"m50punB", MinuteTurn},
    {OnVelmorine, u"mNarasanaie", NoCallTurn},
    {OnVelmorine, u"mNarasanaic", NoCallTurn},
};

} // namespace

// Three ASCII blanks before her shout.
constexpr const char16_t* CallAnnouncementLine = u"設定した時刻%1時%2分になりました　{name}！   時間ですよーー！！！";

std::span<const ReplyRow> callAnnouncementRows() {
    // Built at compile time from the one line; being static, the span returned stays valid for the
    // program's life.
    static constexpr auto rows = announcementRows(CallAnnouncementLine);
    return rows;
}

std::span<const ReplyRow> callReadingAnnouncementRows() {
    // A single row with only the line set: found reading, she announces with no face or voice of
    // its own, "%1" and "%2" filled as in the free rows.
    static constexpr ReplyRow rows[] = {{.line = CallAnnouncementLine}};
    return rows;
}

// Both spans view namespace-scope constant arrays, so callers may keep them.
std::span<const stage::ReplyItem> callItems() { return Items; }
std::span<const MinuteChoice> minuteChoices() { return Minutes; }

stage::LineFamily alarmFamily() {
    using stage::lineGroup;
    const QString draws = QStringLiteral("her face drawn, then the call voice");
    // Two draws of two each: her face first, then the call voice, as the group notes say.
    constexpr stage::Selector FaceThenVoice{.pick = Pick::TwoDraws, .n = 2, .m = 2};
    // The countdown's groups sit in this family too; its busy notices are listed by state value,
    // keyed by the item's minutes with 0 for mNarasanaid.
    return {QStringLiteral("the alarms' announcements"),
            {lineGroup(QStringLiteral("call: %1 the hour, %2 the minute"), FaceThenVoice, callAnnouncementRows(), draws),
             lineGroup(QStringLiteral("call, reading"), stage::OneRow, callReadingAnnouncementRows()),
             lineGroup(QStringLiteral("countdown: %1 the minutes"), FaceThenVoice, countdownAnnouncementRows(), draws),
             lineGroup(QStringLiteral("countdown, reading"), stage::OneRow, countdownReadingAnnouncementRows()),
             lineGroup(QStringLiteral("the countdown's items when she is busy"), stage::StateValue, countdownBusyRows(),
                       QStringLiteral("by the item's minutes; 0: mNarasanaid"))}};
}

} // namespace timekeeping
