/*
 * Holds the schedule book's fixed lines: the alarm call, the headings and rule of the day's list,
 * the phrases about the next entry, her replies when listing, declining, bringing or putting the
 * book away, the reminder lines and the refusals. Strings with %1 and %2 take their values in that
 * order; the rows are tables of ReplyRow keyed from 0.
 */
#include "schedule/ScheduleLines.h"

namespace schedule::lines {

using stage::Face;
using enum forms::Voice;
namespace kind = stage::kind;

// clang-format off
const char16_t* const SlotAlarm = u"設定した時刻%1時%2分になりました　{name}！   時間ですよーー！！！";

// Each heading has one %1 slot.
const char16_t* const TodayHeading = u"■information:今日（%1）の予定";
const char16_t* const TomorrowHeading = u"■information:明日（%1）の予定";
// A run of 82 '-' characters.
const QString ListRule = QString(82, u'-');

// Three openers and seven phrases, kept as separate tables.
const std::array<const char16_t*, 3> NextOpeners = {
    u"えーーーと・・・",
    u"・・・そうですね・・・",
    u"うーーんと・・・",
};
const std::array<const char16_t*, 7> NextPhrases = {
    u"分からスケジュールが入っていますが確認してみます？",
    u"分からスケジュールが入っていますが見てみます～？",
    u"分からスケジュールが入っていますけど、見ます？",
    u"分からスケジュールが入っていますが確認してみますか・・・？",
    u"分からスケジュールが入っています　見てみます？",
    u"分からスケジュールが入っていますけど・・・見てみます？？",
    u"分からスケジュールが入っていますよ～☆　確認しちゃいますか？",
};
// Its only slot is {name}.
const char16_t* const NothingLeftToday = u"今日これからスケジュールは入ってませんよ・・・{name}";

// All three rows share the random reaction face, the Omatase voice and kind mOhanasi; keys match
// indexes 0 to 2.
const std::array<stage::ReplyRow, 3> ListRows = {{
    {.key = 0, .face = Face::RandomReaction, .line = u"えーと、今日と明日の予定一覧をチャットモニターに表示します・・・", .voice = Omatase, .kind = kind::mOhanasi},
    {.key = 1, .face = Face::RandomReaction, .line = u"ＯＫ！　今日と明日の予定一覧をチャットモニターに表示します☆", .voice = Omatase, .kind = kind::mOhanasi},
    {.key = 2, .face = Face::RandomReaction, .line = u"はーーい！　今日と明日の予定一覧をチャットモニターに表示しますね～", .voice = Omatase, .kind = kind::mOhanasi},
}};

// Each row has its own face; rows 3 and 4 carry no voice.
const std::array<stage::ReplyRow, 6> DeclineRows = {{
    {.key = 0, .face = Face::Gaantosuru, .line = u"あら？ 見ないんですね～☆", .voice = Gaan, .kind = kind::mOhanasi},
    {.key = 1, .face = Face::Nikottosuru, .line = u"はーい！　了解しましたっ", .voice = Hai, .kind = kind::mOhanasi},
    {.key = 2, .face = Face::Kamiwokakiageru, .line = u"ＯＫ！　分かったわ", .voice = Wakattawa, .kind = kind::mOhanasi},
    {.key = 3, .face = Face::Nikottosuru2, .line = u"じゃあ、また必要なときは言って下さいね・・・・", .kind = kind::mOhanasi},
    {.key = 4, .face = Face::Metenninaru, .line = u"それではまた必要な時におっしゃって下さい～", .kind = kind::mOhanasi},
    {.key = 5, .face = Face::Syaberi1, .line = u"はい・・了解です！", .voice = Hai, .kind = kind::mOhanasi},
}};

// No face is set on these rows; row 5 carries no voice.
const std::array<stage::ReplyRow, 6> BringRows = {{
    {.key = 0, .line = u"はい、分かりました　えーと・・・ごそごそ・・・あった！　はい、どうぞ☆", .voice = Un},
    {.key = 1, .line = u"ＯＫ！　ちょっと待って下さいね・・・はい、どうぞ", .voice = Hai},
    {.key = 2, .line = u"お待たせしました～　また必要な時はいつでも言って下さいね", .voice = Omatase},
    {.key = 3, .line = u"あ、はーーい！　お待たせしました　ちゃーんと書き込んだｽｹｼﾞｭｰﾙは守ってますか？", .voice = Omatase},
    {.key = 4, .line = u"はい、ここに予定を書き込んで下さいね　起動時に開くように設定もできますよ☆", .voice = Un},
    {.key = 5, .line = u"ええっ！・・・{name}まじめにｽｹｼﾞｭｰﾙ帳活用してるんですね　・・・って冗談でーーす"},
}};

// Nine lines laid out three by three: entries 0 to 2 hold no %1 and entries 0, 3 and 6 hold no %2,
// so the entry at 3 × a + b holds %1 only when a > 0 and %2 only when b > 0; for example entry 5
// (a = 1, b = 2) holds both.
const std::array<const char16_t*, 9> ReminderLines = {
    u"えーーと、今日、明日とも予定が入っていないのですが・・・　スケジュールを記入しますか？",
    u"あの・・、今日は予定が入っていません　明日は予定が%2つ入っていますけど、スケジュールがどうか確認します？",
    u"えーーと、今日は予定が入っていません　明日は%2の予定が入っていますけど、スケジュールを見てみますか？",
    u"そうそう、今日は予定が%1つ入っています　明日は予定が入っていません　スケジュールを見てみますか？",
    u"・・っと、今日は予定が%1つ、明日は予定が%2つ入っていますが確認しますか？",
    u"・・・と、今日は予定が%1つ、明日は%2の予定が入っていますが見てみます？",
    u"あ、そうそう、今日は%1の予定が入っています　明日は予定が入っていませんね　スケジュールを確認しますか？",
    u"はーーい、確認しましたが、今日は%1の予定、明日は予定が%2つ入っています　チェックしますか？",
    u"えーー、今日は%1の予定、明日は%2の予定が入っていますがスケジュールがどうか確認します？",
};

// Rows 2, 4 and 5 repeat memo::PutAwayRows word for word.
const std::array<stage::ReplyRow, 6> PutAwayRows = {{
    {.key = 0, .line = u"あ・・・ｽｹｼﾞｭｰﾙ帳をしまえばいいんですね　分かりました！"},
    {.key = 1, .line = u"はい！分かりました　予定はちゃーんと書き込めました？", .voice = Un},
    {.key = 2, .line = u"それじゃあしまっておきますから・・・また必要な時は言って下さいね"},
    {.key = 3, .line = u"くすくす　ちゃーーんとスケジュールは守って下さいね☆", .voice = Kusukusu},
    {.key = 4, .line = u"えーーと、じゃあここにしまっておきますね{name}"},
    {.key = 5, .line = u"もう・・・人使いが荒いんだから・・・なんてね{name}"},
}};

// Every row sets a face; only rows 2 and 5 add a voice. memo::memoFamily lists this table as the
// pad's refusal group.
const std::array<stage::ReplyRow, 6> PutAwayRefusalRows = {{
    {.key = 0, .face = Face::Metenninaru, .line = u"え＠＠　何か言いました？"},
    {.key = 1, .face = Face::Metenninaru, .line = u"ごめんなさい　今私、ご機嫌ななめなの・・・"},
    {.key = 2, .face = Face::Punpunsuru, .line = u"知らないもん・・・", .voice = Sirimasen},
    {.key = 3, .face = Face::Punpunsuru, .line = u"ご自分でしまってくださいね・・・"},
    {.key = 4, .face = Face::Metenninaru, .line = u"えーーと、今はちょっと無理ですよーーーだ{name}"},
    {.key = 5, .face = Face::Punpunsuru, .line = u"もう・・・人使いが荒いんだから・・・{name}", .voice = Mou},
}};
// clang-format on

} // namespace schedule::lines
