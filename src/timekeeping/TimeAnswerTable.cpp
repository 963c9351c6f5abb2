// Her answers when asked the time or the date (Talk2's question menu). The time lines come in
// seven bands of the day, six lines each, drawn: the key is the band, the sub the draw. The
// date lines are drawn by two draws: the line, then (for line 4 only) whether it ends with a
// space. "h", "n", "m", "d" and "aaaa" are the clock's fields; no other such letter stands in
// a line.
#include "timekeeping/TimeAnswers.h"

#include "dialogue/main/ReplyMenuTable.h"
#include "stage/PopupKinds.h"

namespace timekeeping {
namespace {

// clang-format off
using stage::ReplyRow;
using stage::ReplyTurn;
using stage::Face;
namespace kind = stage::kind;
using enum forms::Voice;

// Bands 4 and 5 share their line 4.
constexpr const char16_t* WaitAMoment = u"待って下さい・・・ええとh時n分です";

constexpr ReplyRow TimeRows[] = {
    // 0 to 3 o'clock: the night
    {.key = 1, .sub = 0, .line = u"時刻は・・・h時n分です　今日はｵｰﾙﾅｲﾄですか？", .amend = timeLine},
    {.key = 1, .sub = 1, .line = u"えーと・・・h時n分です　ふぁ～あ、さすがにちょっと眠くなってきました", .amend = timeLine},
    {.key = 1, .sub = 2, .line = u"h時n分です　こんな時間まで起きてて、明日は大丈夫ですか？", .amend = timeLine},
    {.key = 1, .sub = 3, .line = u"・・・むにゃ・・・あ、はい、h時n分です　いけない、うとうとしちゃいました（＾＾；", .amend = timeLine},
    {.key = 1, .sub = 4, .line = u"今はh時n分です　夜ふかしはお肌の敵なんですよ～", .amend = timeLine},
    {.key = 1, .sub = 5, .line = u"もう真夜中ですよ・・・h時n分です　そろそろ寝ませんか？", .amend = timeLine},
    // 4 to 7 o'clock: early morning
    {.key = 2, .sub = 0, .line = u"・・・ええっと・・・・・h時n分です　おはようございます", .voice = Ohayou, .amend = timeLine},
    {.key = 2, .sub = 1, .line = u"h時n分です　早起きですね！　わたしはまだちょっと眠いです", .amend = timeLine},
    {.key = 2, .sub = 2, .line = u"時計によると・・・h時n分です　朝ごはんはもう食べました？", .amend = timeLine},
    {.key = 2, .sub = 3, .line = u"まだ外は薄暗いですね・・・h時n分です", .amend = timeLine},
    {.key = 2, .sub = 4, .line = u"はい、h時n分です　朝の空気って気持ちいいですよね☆", .amend = timeLine},
    {.key = 2, .sub = 5, .line = u"ふぁ・・・h時n分です　ひょっとして徹夜ですか？", .amend = timeLine},
    // 8 to 10 o'clock: the morning
    {.key = 3, .sub = 0, .line = u"h時n分です　今日も一日がんばりましょうね！", .amend = timeLine},
    {.key = 3, .sub = 1, .line = u"・・・h時n分です　おはようございます", .voice = Ohayou, .amend = timeLine},
    {.key = 3, .sub = 2, .line = u"時刻ですね？h時n分です　朝のニュースはもう見ました？", .amend = timeLine},
    {.key = 3, .sub = 3, .line = u"・・・ええとh時n分です　くすくす、学校や会社に行かなくてもいいんですか？", .amend = timeLine},
    {.key = 3, .sub = 4, .line = u"えっと、h時n分です　お出かけの準備は大丈夫ですか？", .amend = timeLine},
    {.key = 3, .sub = 5, .line = u"h時n分になりました　コーヒーでもいれましょうか？", .amend = timeLine},
    // 11 to 13 o'clock: noon
    {.key = 4, .sub = 0, .line = u"はい・・・・h時n分です　昼御飯が待ちどーしいな", .amend = timeLine},
    {.key = 4, .sub = 1, .line = u"h時n分です　お昼は何を食べますか？", .amend = timeLine},
    {.key = 4, .sub = 2, .line = u"ただいまh時n分です　おなかすきましたね～", .amend = timeLine},
    {.key = 4, .sub = 3, .line = u"h時n分です　お昼休みはちゃんと休んで下さいね", .amend = timeLine},
    {.key = 4, .sub = 4, .line = WaitAMoment, .amend = timeLine},
    {.key = 4, .sub = 5, .line = u"今はh時n分ですよ　お昼からもがんばりましょう！", .amend = timeLine},
    // 14 to 17 o'clock: the afternoon
    {.key = 5, .sub = 0, .line = u"時刻ですか？h時n分です　おやつ食べました？", .amend = timeLine},
    {.key = 5, .sub = 1, .line = u"h時n分です　そろそろお茶にしませんか？", .amend = timeLine},
    {.key = 5, .sub = 2, .line = u"えっと・・・h時n分です　お昼すぎってなんだか眠くなりますよね", .amend = timeLine},
    {.key = 5, .sub = 3, .line = u"はーい、h時n分です　今日のおやつはなんでしょう？", .amend = timeLine},
    {.key = 5, .sub = 4, .line = WaitAMoment, .amend = timeLine},
    {.key = 5, .sub = 5, .line = u"h時n分です　今日もあと一息ですね、ファイト！", .amend = timeLine},
    // 18 to 20 o'clock: the evening
    {.key = 6, .sub = 0, .line = u"h時n分です　今日も一日おつかれさまでした", .amend = timeLine},
    {.key = 6, .sub = 1, .line = u"こんばんは　今の時刻は・・・h時n分です", .voice = Konbanwa, .amend = timeLine},
    {.key = 6, .sub = 2, .line = u"ええと、h時n分です　晩ごはんはもう食べました？", .amend = timeLine},
    {.key = 6, .sub = 3, .line = u"h時n分です　お仕事はもう終わりました？　帰り道は気をつけて下さいね", .amend = timeLine},
    {.key = 6, .sub = 4, .line = u"今はh時n分です　テレビで何か面白いのやってますか？", .amend = timeLine},
    {.key = 6, .sub = 5, .line = u"はい、h時n分です　お風呂、わいてますよ～（＾＾", .amend = timeLine},
    // 21 to 23 o'clock: late evening
    {.key = 7, .sub = 0, .line = u"時刻ですか？h時n分です　もうオールナイト活動始めました？（笑）", .amend = timeLine},
    {.key = 7, .sub = 1, .line = u"h時n分です　そろそろ寝る準備をしましょうか", .amend = timeLine},
    {.key = 7, .sub = 2, .line = u"ええっと、h時n分です　夜食はほどほどにして下さいね", .amend = timeLine},
    {.key = 7, .sub = 3, .line = u"今はh時n分です　夜はこれからって感じですか？", .amend = timeLine},
    {.key = 7, .sub = 4, .line = u"h時n分です　明日の予定は大丈夫ですか？", .amend = timeLine},
    {.key = 7, .sub = 5, .line = u"はい・・・h時n分です　ふぁ～、わたしはちょっと眠いです", .amend = timeLine},
};

constexpr const char16_t* DateLines[] = {
    u"・・・ええっと・・・・・m月d日aaaaです",
    u"今日の日付は・・・m月d日aaaaです",
    u"今日ですか？m月d日aaaaです",
    u"カレンダーを見ると・・m月d日aaaaです",
    u"待って下さい　・・・m月d日aaaaです",
    u"日付はですね・・・m月d日aaaaです",
};
// Line 4 by the second draw: 0 ends with a full-width space, 1 without.
constexpr const char16_t* WaitForTheDate = u"待って下さい　・・・m月d日aaaaです　";

constexpr Face Reaction = Face::RandomReaction;

constexpr ReplyRow DateRows[] = {
    {.key = 0, .sub = 0, .face = Reaction, .line = DateLines[0], .amend = dialogue::weekdayLine},
    {.key = 0, .sub = 1, .face = Reaction, .line = DateLines[0], .amend = dialogue::weekdayLine},
    {.key = 1, .sub = 0, .face = Reaction, .line = DateLines[1], .amend = dialogue::weekdayLine},
    {.key = 1, .sub = 1, .face = Reaction, .line = DateLines[1], .amend = dialogue::weekdayLine},
    {.key = 2, .sub = 0, .face = Reaction, .line = DateLines[2], .amend = dialogue::weekdayLine},
    {.key = 2, .sub = 1, .face = Reaction, .line = DateLines[2], .amend = dialogue::weekdayLine},
    {.key = 3, .sub = 0, .face = Reaction, .line = DateLines[3], .amend = dialogue::weekdayLine},
    {.key = 3, .sub = 1, .face = Reaction, .line = DateLines[3], .amend = dialogue::weekdayLine},
    {.key = 4, .sub = 0, .face = Reaction, .line = WaitForTheDate, .amend = dialogue::weekdayLine},
    {.key = 4, .sub = 1, .face = Reaction, .line = DateLines[4], .amend = dialogue::weekdayLine},
    {.key = 5, .sub = 0, .face = Reaction, .line = DateLines[5], .amend = dialogue::weekdayLine},
    {.key = 5, .sub = 1, .face = Reaction, .line = DateLines[5], .amend = dialogue::weekdayLine},
};

constexpr stage::Counters Answer{8, 9};

const stage::ReplyItem Items[] = {
    {forms::MenuOwner::Talk2,
     u"mImahananzi",
     {.counters = Answer,
      .selector = {.pick = stage::Pick::State, .state = hourBand},
      .rows = TimeRows,
      .before = noteTheMoment,
      .afterRow = talkOrSmile,
      .kindAfterFinish = kind::mOhanasi}},
    {forms::MenuOwner::Talk2,
     u"mKyounohiduke",
     {.counters = Answer,
      .selector = {.pick = stage::Pick::TwoDraws, .n = 6, .m = 2},
      .rows = DateRows,
      .kindAfterFinish = kind::mOhanasi}},
};

// clang-format on

} // namespace

std::span<const stage::ReplyItem> timeDateItems() { return Items; }

} // namespace timekeeping
