// The countdown's menu: eight lengths and "呼ばない", and the request item that offers the
// menu. A draw of two picks her face, a smile or talking, each with its own voice; for "１分"
// the smile is the draw 0, for the others the draw 1.
#include "timekeeping/Countdown.h"

#include "stage/ReplyNames.h"
#include "timekeeping/AlarmAnnouncement.h"
#include "timekeeping/CallAtTime.h"

namespace timekeeping {
namespace {

using namespace stage;
using namespace stage::names;

// clang-format off
constexpr const char16_t* OneMinuteLine = u"それでは、１分したらお知らせしますね　タイマースタート！";
// Each length table holds one line under two faces, the talking face with KoeHai and the smile
// with its own voice; the turn's face draw of two picks the row by key.
constexpr ReplyRow OneMinute[] = {
    {.key = 0, .face = Nikottosuru, .line = OneMinuteLine, .voice = KoeUn, .kind = kind::mOhanasi},
    {.key = 1, .face = Syaberi1, .line = OneMinuteLine, .voice = KoeHai, .kind = kind::mOhanasi},
};
constexpr const char16_t* ThreeMinutesLine = u"それでは、３分したらお知らせしますね　ひょっとしてラーメン作るんですか？";
// From here on the smile carries key 1 and talking key 0, so the same draw value shows the
// opposite face from the one-minute table.
constexpr ReplyRow ThreeMinutes[] = {
    {.key = 1, .face = Nikottosuru, .line = ThreeMinutesLine, .voice = KoeUn, .kind = kind::mOhanasi},
    {.key = 0, .face = Syaberi1, .line = ThreeMinutesLine, .voice = KoeHai, .kind = kind::mOhanasi},
};
constexpr const char16_t* FiveMinutesLine = u"それでは、５分したらお知らせしますね　忘れないで下さいね";
// The smile here uses KoeWakattawa, as in the twenty-five and thirty minute tables; the others use
// KoeUn.
constexpr ReplyRow FiveMinutes[] = {
    {.key = 1, .face = Nikottosuru, .line = FiveMinutesLine, .voice = KoeWakattawa, .kind = kind::mOhanasi},
    {.key = 0, .face = Syaberi1, .line = FiveMinutesLine, .voice = KoeHai, .kind = kind::mOhanasi},
};
constexpr const char16_t* TenMinutesLine = u"それでは、１０分したらお知らせしますね　１０分ですよーーー！！";
constexpr ReplyRow TenMinutes[] = {
    {.key = 1, .face = Nikottosuru, .line = TenMinutesLine, .voice = KoeUn, .kind = kind::mOhanasi},
    {.key = 0, .face = Syaberi1, .line = TenMinutesLine, .voice = KoeHai, .kind = kind::mOhanasi},
};
constexpr const char16_t* FifteenMinutesLine = u"はーい　それでは、１５分したらお知らせしますね";
constexpr ReplyRow FifteenMinutes[] = {
    {.key = 1, .face = Nikottosuru, .line = FifteenMinutesLine, .voice = KoeUn, .kind = kind::mOhanasi},
    {.key = 0, .face = Syaberi1, .line = FifteenMinutesLine, .voice = KoeHai, .kind = kind::mOhanasi},
};
constexpr const char16_t* TwentyMinutesLine = u"それでは、２０分したらお知らせします　じゃあ、後で呼びますからね";
constexpr ReplyRow TwentyMinutes[] = {
    {.key = 1, .face = Nikottosuru, .line = TwentyMinutesLine, .voice = KoeUn, .kind = kind::mOhanasi},
    {.key = 0, .face = Syaberi1, .line = TwentyMinutesLine, .voice = KoeHai, .kind = kind::mOhanasi},
};
constexpr const char16_t* TwentyFiveMinutesLine = u"分かりました　それでは２５分したらお知らせしますね";
// The key 0 row has no voice: the talking face for twenty-five minutes speaks silently.
constexpr ReplyRow TwentyFiveMinutes[] = {
    {.key = 1, .face = Nikottosuru, .line = TwentyFiveMinutesLine, .voice = KoeWakattawa, .kind = kind::mOhanasi},
    {.key = 0, .face = Syaberi1, .line = TwentyFiveMinutesLine, .kind = kind::mOhanasi},
};
// Ends with a full-width blank.
constexpr const char16_t* ThirtyMinutesLine = u"ＯＫ！　それでは、３０分したらお知らせしますね　";
constexpr ReplyRow ThirtyMinutes[] = {
    {.key = 1, .face = Nikottosuru, .line = ThirtyMinutesLine, .voice = KoeWakattawa, .kind = kind::mOhanasi},
    {.key = 0, .face = Syaberi1, .line = ThirtyMinutesLine, .voice = KoeHai, .kind = kind::mOhanasi},
};

// lengthOf in Countdown finds a length by comparing these item strings with the chosen item's
// name, so each must match an entry in Items; startCount sets TimerCount to 60 times the minutes,
// e.g. m30pun gives 1800 seconds, well within qint16.
constexpr CountdownLength Lengths[] = {
    {u"m1pun", 1},   {u"m3pun", 3},   {u"m5fun", 5},   {u"m10pun", 10},
    {u"m15fun", 15}, {u"m20pun", 20}, {u"m25fun", 25}, {u"m30pun", 30},
};

// Keyed by minutes so noticeWhileBusy can fetch a length's notice with rowWithKey by l->minutes;
// the stop notice uses NoCountdownNotice, 0, which no length uses, so the keys never clash.
constexpr ReplyRow BusyNotices[] = {
    {.key = 1, .line = u"＜１分したらお知らせします＞"},    {.key = 3, .line = u"＜３分したらお知らせします＞"},
    {.key = 5, .line = u"＜５分したらお知らせします＞"},    {.key = 10, .line = u"＜１０分したらお知らせします＞"},
    {.key = 15, .line = u"＜１５分したらお知らせします＞"}, {.key = 20, .line = u"＜２０分したらお知らせします＞"},
    {.key = 25, .line = u"＜２５分したらお知らせします＞"}, {.key = 30, .line = u"＜３０分したらお知らせします＞"},
    {.key = NoCountdownNotice, .line = u"＜タイマーをＯＦＦにします＞"},
};

// One row with the default key and no selector in its turn; countdownStopped, as the last hook,
// stops both timers whether she answers or not.
constexpr ReplyRow NoCountdown[] = {
    {.face = Syaberi1, .line = u"それでは特に呼ばなくてもいいですね？", .voice = KoeWakattawa, .kind = kind::mOhanasi},
};

constexpr const char16_t* HowLongShallIWait = u"じゃあ、どれくらいたったら呼びましょうか？";
// Same line under two faces and no amend hook; kind mTimer is what follows the request.
constexpr ReplyRow Request[] = {
    {.key = 0, .face = Syaberi1, .line = HowLongShallIWait, .kind = kind::mTimer},
    {.key = 1, .face = Nikottosuru, .line = HowLongShallIWait, .kind = kind::mTimer},
};
// clang-format on

constexpr Selector FaceDraw{Pick::Draw, 2};

// Every length shares counters {2, 5}, the face draw and two hooks: startCountdown after her line
// finishes, and countdownChosen last, which starts the count itself only when t.accepted is false,
// so a busy answer still starts it once, with the notice standing in for her line.
constexpr ReplyTurn length(std::span<const ReplyRow> rows) {
    return {
        .counters = {2, 5}, .selector = FaceDraw, .rows = rows, .afterFinish = startCountdown, .last = countdownChosen};
}

// mTimerb is the request that offers this menu and earns two points; mNarasanaid stops the
// countdown.
constexpr ReplyItem Items[] = {
    {OnVelmorine, u"m1pun", length(OneMinute)},
    {OnVelmorine, u"m3pun", length(ThreeMinutes)},
    {OnVelmorine, u"m5fun", length(FiveMinutes)},
    {OnVelmorine, u"m10pun", length(TenMinutes)},
    {OnVelmorine, u"m15fun", length(FifteenMinutes)},
    {OnVelmorine, u"m20pun", length(TwentyMinutes)},
    {OnVelmorine, u"m25fun", length(TwentyFiveMinutes)},
    {OnVelmorine, u"m30pun", length(ThirtyMinutes)},
    {OnVelmorine, u"mNarasanaid", {.counters = {8, 9}, .rows = NoCountdown, .last = countdownStopped}},
    {OnVelmorine, u"mTimerb", {.counters = {5, 8}, .selector = FaceDraw, .rows = Request, .before = earnExperience}},
};

} // namespace

// A half-width blank before "分", three after her "！".
constexpr const char16_t* CountdownAnnouncementLine =
    u"先ほど設定した時から%1 分がたちました{name}！   時間ですよーー！！！";

std::span<const ReplyRow> countdownAnnouncementRows() {
    // Built once at compile time from the one line, so the span stays valid; "%1" is filled with
    // MiruneTimerCount before "{name}", so a name holding "%1" stays as typed.
    static constexpr auto rows = announcementRows(CountdownAnnouncementLine);
    return rows;
}

std::span<const ReplyRow> countdownReadingAnnouncementRows() {
    // The reading line differs from the free one: it opens with "あっ！そうそう" and ends with "時間です！！！",
    // keeping the half-width blank before "分".
    static constexpr ReplyRow rows[] = {
        {.line = u"あっ！そうそう、先ほど設定した時から%1 分がたちました{name}！   時間です！！！"}};
    return rows;
}

// The busy rows, the items and the lengths all view namespace-scope constant arrays that live for
// the whole program.
std::span<const ReplyRow> countdownBusyRows() { return BusyNotices; }

std::span<const stage::ReplyItem> countdownItems() { return Items; }
std::span<const CountdownLength> countdownLengths() { return Lengths; }

} // namespace timekeeping
