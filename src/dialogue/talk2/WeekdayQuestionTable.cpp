/*
 * Seven question turns, one for each weekday, are built here as timer items fired on OnTalk2 and
 * handed out together as one span. Each day has a table of six ReplyRow entries, keyed 0 to 5,
 * that give a face, the text to show (some with a {name} placeholder) and, on most rows, a voice.
 * The question helper wraps a table into a ReplyTurn whose selector draws among six rows and whose
 * kindAfterFinish is the answer kind passed in. Items runs from Sunday to Saturday, and each entry
 * pairs a day's table with its counters and answer kind.
 */
#include "dialogue/talk2/Talk2Tables.h"

#include "dialogue/Stage.h"
#include "stage/ReplyNames.h"

namespace dialogue {
namespace {

using namespace names;

// The weekday questions: once a run, unasked, the question of the day the program started on.
// Each leaves the menu of its answers on offer while it is shown.

// clang-format off
constexpr ReplyRow Sunday[] = {
    {.key = 0, .face = Nikottosuru2, .line = u"え～と、今週はどんな週にしたいですか？宜しかったら、教えてくださいね　{name}", .voice = KoeAha},
    {.key = 1, .face = Nikottosuru, .line = u"ねえねえ、今週はどんな一週間になったらいいと思います？", .voice = KoeNee},
    {.key = 2, .face = Nikottosuru, .line = u"あはは、今週はどんな予定を立ててるんですか？", .voice = KoeAhaha},
    {.key = 3, .face = Metenninaru, .line = u"あの・・・よかったら今週の目標、みるねにもこっそり教えてくれませんか？"},
    {.key = 4, .face = Nikottosuru2, .line = u"今週の目標を一言！{name}", .voice = KoeNee},
    {.key = 5, .face = Nikottosuru, .line = u"いつもお疲れ様です！　さてさて、今週はどんな週にしたいですか？", .voice = KoeOtukare},
};

// Rows that leave out .voice, such as key 3 here, keep the default voice value of ReplyRow.
constexpr ReplyRow Monday[] = {
    {.key = 0, .face = Nikottosuru2, .line = u"今日の気分はどーーですかーー！！！　{name}", .voice = KoeAha},
    {.key = 1, .face = Nikottosuru, .line = u"ねえねえ、今日はハイテンションですか～？", .voice = KoeNee},
    {.key = 2, .face = Nikottosuru, .line = u"くすくす、調子はどうです？のってますか？（＾＾；", .voice = KoeKusukusu},
    {.key = 3, .face = Metenninaru, .line = u"今日の気分は・・・最高にハイ！って感じですか？"},
    {.key = 4, .face = Nikottosuru2, .line = u"いえいっ！{name}", .voice = KoeAha},
    {.key = 5, .face = Nikottosuru, .line = u"今日も、のりのりでいってますか～？", .voice = KoeNee},
};

// In Items, Tuesday through Friday are paired with LongerCounters, while Sunday, Monday and
// Saturday are paired with ShortCounters.
constexpr ReplyRow Tuesday[] = {
    {.key = 0, .face = Nikottosuru2, .line = u"{name}　部屋はちゃーーんとかたずいてますか？", .voice = KoeAha},
    {.key = 1, .face = Nikottosuru, .line = u"くすくす、今日は机の上、ちゃんと片付いてます？", .voice = KoeKusukusu},
    {.key = 2, .face = Nikottosuru, .line = u"あははっ、もしかしてお部屋、散らかり放題だったりして～！", .voice = KoeAhaha},
    {.key = 3, .face = Metenninaru, .line = u"身の回りは、きちんと整頓されてますか？", .voice = KoeKusukusu},
    {.key = 4, .face = Nikottosuru2, .line = u"整理整頓、日頃からやってます？{name}"},
    {.key = 5, .face = Nikottosuru, .line = u"みるねちゃんのお掃除チェーック！　身の回りはきれいですか？", .voice = KoeNee},
};

// Key 4 uses the Uruurusuru face from Wednesday through Friday, where the other days use
// Nikottosuru2 for that key.
constexpr ReplyRow Wednesday[] = {
    {.key = 0, .face = Nikottosuru2, .line = u"今日は水曜日！ストレス発散叫んでみましょーーー！{name}", .voice = KoeKusukusu},
    {.key = 1, .face = Nikottosuru, .line = u"くすくす、何でもいいから思いっきり叫んでみませんか？", .voice = KoeKusukusu},
    {.key = 2, .face = Nikottosuru, .line = u"水曜日は、叫んでストレスを吹き飛ばす日ですよ～！", .voice = KoeAha},
    {.key = 3, .face = Metenninaru, .line = u"今週のうっぷん、一言で吹き飛ばしちゃいましょう！", .voice = KoeAhaha},
    {.key = 4, .face = Uruurusuru, .line = u"あの～、な、何か叫びたい事有ります？・・・{name}"},
    {.key = 5, .face = Nikottosuru, .line = u"ねえ、水曜日だし、ぱーっと何か叫んじゃいましょうよ！", .voice = KoeNee},
};

constexpr ReplyRow Thursday[] = {
    {.key = 0, .face = Nikottosuru2, .line = u"あっ、そうそう、そういえば今日夜食を食べるなら何がいいです？{name}", .voice = KoeKusukusu},
    {.key = 1, .face = Nikottosuru, .line = u"今夜、夜食を持ってきてあげましょうか？　何がいいです？", .voice = KoeAha},
    {.key = 2, .face = Nikottosuru, .line = u"もしみるねが夜食を作るとしたら、何が食べたいですか？", .voice = KoeAhaha},
    {.key = 3, .face = Metenninaru, .line = u"夜食アンケートでーす！　夜食といえば何がいいですか？", .voice = KoeNee},
    {.key = 4, .face = Uruurusuru, .line = u"あの～、今度夜食作ったら食べてくれます～？で、何がお好みです～？・・・{name}"},
    {.key = 5, .face = Nikottosuru, .line = u"ねえねえ、夜食って聞いて、まず何が思い浮かびます？", .voice = KoeNee},
};

constexpr ReplyRow Friday[] = {
    {.key = 0, .face = Nikottosuru2, .line = u"体の調子はどうですか？どこか不調なところは有りませんか？{name}", .voice = KoeNee},
    {.key = 1, .face = Nikottosuru, .line = u"みるねちゃんの健康チェックでーす！　どこか具合の悪いところはありませんか？", .voice = KoeAha},
    {.key = 2, .face = Nikottosuru, .line = u"金曜日は肩こりと目の疲れのチェックの日ですよ～　どうです？", .voice = KoeAhaha},
    {.key = 3, .face = Metenninaru, .line = u"もしかして、職業病になったりしてませんか？"},
    {.key = 4, .face = Uruurusuru, .line = u"金曜日はみるねちゃんの職業病ちぇーーっく！　・・・でなにか自覚症状は有りますか？{name}"},
    {.key = 5, .face = Nikottosuru, .line = u"健康チェックの時間です！　調子の悪いところがあったら教えてくださいね", .voice = KoeNee},
};

// Saturday's table looks back on the week, where Sunday's asks about the week ahead; both use
// KoeOtukare on key 5.
constexpr ReplyRow Saturday[] = {
    {.key = 0, .face = Nikottosuru2, .line = u"え～と、今週はどんな週でした？教えてくださいね　{name}", .voice = KoeAha},
    {.key = 1, .face = Nikottosuru, .line = u"ねえねえ、今週はどうでした？楽しかったですか？", .voice = KoeNee},
    {.key = 2, .face = Nikottosuru, .line = u"あはは、今週はいい一週間でした？　お話、聞かせてください！", .voice = KoeAhaha},
    {.key = 3, .face = Metenninaru, .line = u"今週は、どんな一週間だったんでしょう？"},
    {.key = 4, .face = Nikottosuru2, .line = u"今週は・・・どんなふうでした？{name}", .voice = KoeKusukusu},
    {.key = 5, .face = Nikottosuru, .line = u"今週も一週間お疲れ様でした！　どんな週でした？", .voice = KoeOtukare},
};

// The 6 in the selector is written out rather than taken from rows.size(), and it matches the six
// rows every table holds now.
constexpr ReplyTurn question(Counters counters, std::span<const ReplyRow> rows, qint16 answers) {
    return {.counters = counters, .selector = {Pick::Draw, 6}, .rows = rows, .kindAfterFinish = answers};
}

// The answer kind is given in each row, not derived from its position, so Friday's is Talk38 and
// Saturday's is Talk37.
constexpr TimerItem Items[] = {
    {OnTalk2, u"Donnasyuuka", question(ShortCounters, Sunday, kind::Talk32)},
    {OnTalk2, u"Norihadouka", question(ShortCounters, Monday, kind::Talk33)},
    {OnTalk2, u"Heyahadouka", question(LongerCounters, Tuesday, kind::Talk34)},
    {OnTalk2, u"Sakebihadouka", question(LongerCounters, Wednesday, kind::Talk35)},
    {OnTalk2, u"Yasyokuhadouka", question(LongerCounters, Thursday, kind::Talk36)},
    {OnTalk2, u"Byoukihadouka", question(LongerCounters, Friday, kind::Talk38)},
    {OnTalk2, u"Donnasyuudattaka", question(ShortCounters, Saturday, kind::Talk37)},
};
// clang-format on

} // namespace

// The array has static storage, so the span stays valid for the whole run; callers get Sunday
// first and Saturday last.
std::span<const TimerItem> weekdayQuestionItems() { return Items; }

} // namespace dialogue
