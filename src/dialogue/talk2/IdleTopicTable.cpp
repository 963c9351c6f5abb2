/*
 * Holds the questions she asks on her own in the Talk2 form, one six-row table per topic. Each
 * topic becomes a timer item named after the timer that fires it. question gives every topic the
 * same shape: a draw over its six rows with ShortCounters, stopPicker as the turn's last step, and
 * the answer menu's kind as kindAfterFinish. The tables differ only in their lines, faces and
 * voices, and a row without a voice leaves it at its default. idleTopicItems publishes the eleven
 * items in the picker's order, so each item's position in Items matters as much as its timer name.
 */
#include "dialogue/talk2/Talk2Tables.h"

#include "dialogue/Stage.h"
#include "stage/ReplyNames.h"

namespace dialogue {
namespace {

using namespace names;

// Her idle topics: one question of eleven, asked unasked once the picker has drawn it, each
// leaving the menu of its answers on offer while it is shown.

// clang-format off
// wadaiTenki
constexpr ReplyRow Tenki[] = {
    {.key = 0, .face = Nikottosuru2, .line = u"え～と、そうそう、今日の天気はどうでした？　{name}", .voice = KoeKusukusu},
    {.key = 1, .face = Nikottosuru, .line = u"今日のお天気はどうでした？晴れ？曇り？それとも雨でした？", .voice = KoeAha},
    {.key = 2, .face = Nikottosuru, .line = u"ねえねえ、今日はいいお天気でしたか？", .voice = KoeNee},
    {.key = 3, .face = Metenninaru, .line = u"天気予報、今日はちゃんと当たってました？・・・なんだか気になっちゃって（＾＾；", .voice = KoeNee},
    {.key = 4, .face = Nikottosuru2, .line = u"お外のお天気、どんな感じでした～？{name}", .voice = KoeAhaha},
    {.key = 5, .face = Nikottosuru, .line = u"今日は晴れたのかな～？それとも雨だったのかな？教えてくださいね", .voice = KoeAha},
};

// wadaiTyousi
constexpr ReplyRow Tyousi[] = {
    {.key = 0, .face = Nikottosuru2, .line = u"ねえねえ、今日の調子はどうですか？　{name}", .voice = KoeNee},
    {.key = 1, .face = Nikottosuru, .line = u"最近、調子はいかがですか～？", .voice = KoeAha},
    {.key = 2, .face = Uruurusuru, .line = u"もしかして、ちょっと元気ないですか・・・？落ち込んだりしてませんよね？"},
    {.key = 3, .face = Metenninaru, .line = u"ここのところ、調子はどんな感じです？・・・"},
    {.key = 4, .face = Nikottosuru2, .line = u"くすくす、今日も絶好調ですか？　{name}", .voice = KoeKusukusu},
    {.key = 5, .face = Nikottosuru, .line = u"ねえ、今日の調子、みるねにこっそり教えてくれません？", .voice = KoeNee},
};

// wadaiTerebi
constexpr ReplyRow Terebi[] = {
    {.key = 0, .face = Nikottosuru2, .line = u"今日は何かテレビ見ました？　{name}", .voice = KoeAha},
    {.key = 1, .face = Kamiwokakiageru, .line = u"ねえ、最近なにか面白い番組ってありました？", .voice = KoeNee},
    {.key = 2, .face = Uruurusuru, .line = u"私、今日は見たかった番組を見逃しちゃって・・・何か見ました？"},
    {.key = 3, .face = Metenninaru, .line = u"テレビとかビデオとか・・・今日は何か見ました？"},
    {.key = 4, .face = Nikottosuru2, .line = u"今日は何か面白いもの見ましたか～？　{name}", .voice = KoeAha},
    {.key = 5, .face = Nikottosuru, .line = u"ニュース、スポーツ、アニメに映画・・・今日は何を見たんですか？"},
};

// wadaiDonna
constexpr ReplyRow Donna[] = {
    {.key = 0, .face = Nikottosuru2, .line = u"ねえねえ、みるねって、どんな女の子に見えますか？　{name}", .voice = KoeNee},
    {.key = 1, .face = Nikottosuru, .line = u"ねえ、正直に言ってくださいね・・・私ってどんな子に見えます？", .voice = KoeNee},
    {.key = 2, .face = Uruurusuru, .line = u"う～　私の第一印象ってどんな風ですか・・・？"},
    {.key = 3, .face = Metenninaru, .line = u"私って・・・もしかして、ちょっと変な子だと思われてます？"},
    {.key = 4, .face = Nikottosuru2, .line = u"私の印象、一言で言うとどんな感じですか？　{name}", .voice = KoeNee},
    {.key = 5, .face = Nikottosuru, .line = u"あはっ、初めて会った時、私のことどう思いました？", .voice = KoeAha},
};

// wadaiSigoto
constexpr ReplyRow Sigoto[] = {
    {.key = 0, .face = Nikottosuru2, .line = u"お仕事や勉強の進み具合はどうですか？　{name}", .voice = KoeAhaha},
    {.key = 1, .face = Nikottosuru, .line = u"勉強、お仕事がんばってますか～？もしよければ、教えて下さいね・・・", .voice = KoeNee},
    {.key = 2, .face = Uruurusuru, .line = u"最近、お仕事とか勉強、大変そうですけど・・・順調ですか？", .voice = KoeAha},
    {.key = 3, .face = Metenninaru, .line = u"勉強とお仕事・・・うまくいってます？"},
    {.key = 4, .face = Nikottosuru2, .line = u"{name}勉強、お仕事、がんがん進んでます？", .voice = KoeKusukusu},
    {.key = 5, .face = Nikottosuru, .line = u"ねえ、最近の勉強やお仕事の調子はどんな感じです？", .voice = KoeNee},
};

// wadaiByouki
constexpr ReplyRow Byouki[] = {
    {.key = 0, .face = Nikottosuru2, .line = u"ちゃんと食べて、ちゃんと寝てますか？　{name}", .voice = KoeAha},
    {.key = 1, .face = Nikottosuru, .line = u"最近、体の調子はどうですか？風邪なんかひいてません？", .voice = KoeAhaha},
    {.key = 2, .face = Uruurusuru, .line = u"どこか痛いところとか、ありませんか・・・？ちょっと心配で・・・"},
    {.key = 3, .face = Metenninaru, .line = u"おせっかいかもしれませんが・・・体の調子はＯＫですかーー？"},
    {.key = 4, .face = Nikottosuru2, .line = u"パソコンのやりすぎで、目とか肩とか疲れてませんか？　{name}", .voice = KoeNee},
    {.key = 5, .face = Nikottosuru, .line = u"健康第一ですよ～！今日の体の具合はどうですか？", .voice = KoeAha},
};

// wadaiDonnakoto
constexpr ReplyRow Donnakoto[] = {
    {.key = 0, .face = Nikottosuru2, .line = u"今日は何かいい事ありました？　{name}", .voice = KoeAha},
    {.key = 1, .face = Nikottosuru, .line = u"今日、何か面白い事ありました？聞かせてくださいよ～", .voice = KoeAhaha},
    {.key = 2, .face = Uruurusuru, .line = u"今日は何か失敗しちゃったりしませんでした・・・？"},
    {.key = 3, .face = Metenninaru, .line = u"今日一日、どんな事があったのかな・・・？"},
    {.key = 4, .face = Nikottosuru2, .line = u"くすくす、今日の必殺ギャグは受けました？　{name}", .voice = KoeKusukusu},
    {.key = 5, .face = Nikottosuru, .line = u"ねえねえ、今日の出来事、みるねに教えてくれません？", .voice = KoeNee},
};

// wadaiTabetamono
constexpr ReplyRow Tabetamono[] = {
    {.key = 0, .face = Nikottosuru2, .line = u"ねえ、今日は何を食べました？　{name}", .voice = KoeNee},
    {.key = 1, .face = Nikottosuru, .line = u"今日のごはんは洋食？和食？それとも中華でした？", .voice = KoeAha},
    {.key = 2, .face = Uruurusuru, .line = u"ちゃんとごはん食べてます？・・・まさか抜いたりしてませんよね？"},
    {.key = 3, .face = Metenninaru, .line = u"今日食べた物・・・どんな料理でした？"},
    {.key = 4, .face = Nikottosuru2, .line = u"一番好きな料理って何ですか？今日はそれ、食べました？　{name}", .voice = KoeAhaha},
    {.key = 5, .face = Nikottosuru, .line = u"くすくす、今日のメニュー、当ててみましょうか？・・・やっぱり教えてください（＾＾；", .voice = KoeKusukusu},
};

// wadaiDonnasyuu
constexpr ReplyRow Donnasyuu[] = {
    {.key = 0, .face = Nikottosuru2, .line = u"今週はどんな週になってます？{name}", .voice = KoeNee},
    {.key = 1, .face = Nikottosuru, .line = u"ねえ、今週はここまでどんな感じですか？", .voice = KoeNee},
    {.key = 2, .face = Uruurusuru, .line = u"今週は・・・もしかして大変な週ですか？無理しないでくださいね"},
    {.key = 3, .face = Metenninaru, .line = u"今週って、楽しい週？それとも疲れる週・・・？"},
    {.key = 4, .face = Nikottosuru2, .line = u"くすくす、今週の調子はいかがです？　{name}", .voice = KoeKusukusu},
    {.key = 5, .face = Nikottosuru, .line = u"ふふっ、今週をちょっとだけ振り返ってみません？ここまで、どんな週です？", .voice = KoeKusukusu},
};

// wadaiYasyoku
constexpr ReplyRow Yasyoku[] = {
    {.key = 0, .face = Nikottosuru2, .line = u"くすくす、お夜食作ってきましょうか？何がいいです？　{name}", .voice = KoeKusukusu},
    {.key = 1, .face = Nikottosuru, .line = u"小腹すいてません？お夜食、何か作ってきますよ～", .voice = KoeAhaha},
    {.key = 2, .face = Uruurusuru, .line = u"私、お夜食作るの練習中なんです・・・何か食べたいもの、ありますか？"},
    {.key = 3, .face = Metenninaru, .line = u"お夜食・・・何にしましょう？"},
    {.key = 4, .face = Nikottosuru2, .line = u"ねえ、お夜食持ってきましょうか？リクエストは？　{name}", .voice = KoeNee},
    {.key = 5, .face = Nikottosuru, .line = u"みるね特製のお夜食、何がいいですか～？", .voice = KoeAha},
};

// wadaiSutoresu
constexpr ReplyRow Sutoresu[] = {
    {.key = 0, .face = Nikottosuru2, .line = u"ストレス、溜まってません？思いっきり叫んでみましょうか！　{name}", .voice = KoeKusukusu},
    {.key = 1, .face = Nikottosuru, .line = u"何か叫んで、すっきりしちゃいましょう！", .voice = KoeAha},
    {.key = 2, .face = Uruurusuru, .line = u"嫌な事、溜め込んでませんか・・・？ここで叫んじゃってもいいんですよ"},
    {.key = 3, .face = Metenninaru, .line = u"大きな声で叫ぶと・・・すっきりするらしいですよ？"},
    {.key = 4, .face = Nikottosuru2, .line = u"さあ、ストレス発散タイム！一言どうぞっ！{name}", .voice = KoeAhaha},
    {.key = 5, .face = Nikottosuru, .line = u"はーい、叫びの時間でーーす！思いっきりどうぞっ！", .voice = KoeZikandesu},
};

// The rows say nothing about answers; the second argument alone decides which menu follows the
// question. Example: question(Terebi, kind::mMiru) draws one of the six Terebi rows, and after the
// turn the kind becomes mMiru. question(Donna, kind::Talk10) hands on Talk10 instead. Each table
// passed here must therefore be paired with the kind whose menu answers it, since nothing in the
// rows or the timer name links them.
constexpr ReplyTurn question(std::span<const ReplyRow> rows, qint16 answers) {
    // The 6 passed to the draw equals the number of rows in every table of this file, each keyed 0
    // to 5. That count is written here once for all topics, not taken from the span, so a table of
    // another length would not fit this helper unchanged. All eleven topics share ShortCounters
    // and the same stopPicker last step, with no per-topic exception.
    return {.counters = ShortCounters, .selector = {Pick::Draw, 6}, .rows = rows, .last = stopPicker,
            .kindAfterFinish = answers};
}

// In the order of the picker's draw.
constexpr TimerItem Items[] = {
    {OnTalk2, u"wadaiTenki", question(Tenki, kind::mTenki)},
    {OnTalk2, u"wadaiTyousi", question(Tyousi, kind::mTyousi)},
    {OnTalk2, u"wadaiTerebi", question(Terebi, kind::mMiru)},
    {OnTalk2, u"wadaiDonna", question(Donna, kind::Talk10)},
    {OnTalk2, u"wadaiSigoto", question(Sigoto, kind::Talk12)},
    {OnTalk2, u"wadaiByouki", question(Byouki, kind::Talk14)},
    {OnTalk2, u"wadaiDonnakoto", question(Donnakoto, kind::Talk16)},
    {OnTalk2, u"wadaiTabetamono", question(Tabetamono, kind::Talk18)},
    {OnTalk2, u"wadaiDonnasyuu", question(Donnasyuu, kind::Talk37)},
    {OnTalk2, u"wadaiYasyoku", question(Yasyoku, kind::Talk36)},
    {OnTalk2, u"wadaiSutoresu", question(Sutoresu, kind::Talk35)},
};
// clang-format on

} // namespace

// The topic tables and Items sit in an unnamed namespace, so this span is the only way other files
// reach them. A table defined above but left out of Items would never be asked. A change of order
// in Items changes which topic each position of the picker's draw refers to.
std::span<const TimerItem> idleTopicItems() { return Items; }

} // namespace dialogue
