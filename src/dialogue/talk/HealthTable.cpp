/*
 * Answers the health menu from eight constant tables of six rows each, keyed 0 to 5. Each row
 * gives a face, a line, at times a voice, and kind::mOhanasi as what follows. Items registers
 * every table as an OnTalk entry under its name with an m prefix, with TalkCounters and a draw of
 * 6 over those keys. No entry attaches a hook, so showing the picked row is the whole effect.
 * healthItems exposes the array as a span.
 */
#include "dialogue/talk/TalkTables.h"

#include "dialogue/Stage.h"
#include "stage/ReplyNames.h"

namespace dialogue {
namespace {

using namespace names;

// Talk14: how the user feels. Only the two answers of good health get a voice.

// clang-format off
// Lines that several replies share.
constexpr char16_t TakeItEasyLine[] = u"今日は無理しないで、ゆっくりして下さいね";
// Atamaga and Onakaga both end with TakeItEasyLine at key 4 and GetWellLine at key 5, so the two
// ailments share their last two replies; editing either constant changes both tables.
constexpr char16_t GetWellLine[] = u"くすくす・・・お大事に！　早く良くなって下さいね";

// Keys 0 and 5 carry a voice here, as they do in Maamaa; every other table in this file is silent.
constexpr ReplyRow Genkidayo[] = {
    {.key = 0, .face = Nikottosuru2, .line = u"くすくす、それを聞いて安心しました", .voice = KoeKusukusu, .kind = kind::mOhanasi},
    {.key = 1, .face = Nikottosuru2, .line = u"元気なのが一番ですね！", .kind = kind::mOhanasi},
    {.key = 2, .face = Kamiwokakiageru, .line = u"健康ばんざーい！　その調子ですよ", .kind = kind::mOhanasi},
    {.key = 3, .face = Kamiwokakiageru, .line = u"でも、風邪には気を付けて下さいね", .kind = kind::mOhanasi},
    {.key = 4, .face = Syaberi1, .line = u"元気の秘訣って何ですか？　教えて下さい", .kind = kind::mOhanasi},
    {.key = 5, .face = Nikottosuru, .line = u"あははっ　もーっと元気になって下さいね！", .voice = KoeAhaha, .kind = kind::mOhanasi},
};

constexpr ReplyRow Maamaa[] = {
    {.key = 0, .face = Nikottosuru2, .line = u"くすくす、どこも悪い所はないんですか？", .voice = KoeKusukusu, .kind = kind::mOhanasi},
    {.key = 1, .face = Nikottosuru2, .line = u"毎日ちゃんと健康に気を付けてるんですね", .kind = kind::mOhanasi},
    {.key = 2, .face = Nikottosuru, .line = u"それでも、体は大事にして下さいね", .kind = kind::mOhanasi},
    {.key = 3, .face = Metenninaru, .line = u"明日はどうなるか分かりませんよ・・・なんて、冗談です", .kind = kind::mOhanasi},
    {.key = 4, .face = Syaberi1, .line = u"無理は禁物ですからね", .kind = kind::mOhanasi},
    {.key = 5, .face = Nikottosuru, .line = u"あはっ　はいはい、まあまあですね", .voice = KoeAha, .kind = kind::mOhanasi},
};

// Keys 4 and 5 point at the shared constants rather than literal text, so a draw of 4 here shows
// the same words and the same Syaberi1 face as key 4 of Onakaga.
constexpr ReplyRow Atamaga[] = {
    {.key = 0, .face = Nikottosuru2, .line = u"ズキズキ？それともガンガン？　休んだ方がいいですよ", .kind = kind::mOhanasi},
    {.key = 1, .face = Uruurusuru, .line = u"風邪でもひいたんじゃないですか・・・？", .kind = kind::mOhanasi},
    {.key = 2, .face = Syaberi1, .line = u"お医者さんに診てもらった方がいいですよ", .kind = kind::mOhanasi},
    {.key = 3, .face = Metenninaru, .line = u"パソコンなんてしてる場合じゃないですよ！", .kind = kind::mOhanasi},
    {.key = 4, .face = Syaberi1, .line = TakeItEasyLine, .kind = kind::mOhanasi},
    {.key = 5, .face = Nikottosuru, .line = GetWellLine, .kind = kind::mOhanasi},
};

constexpr ReplyRow Onakaga[] = {
    {.key = 0, .face = Nikottosuru2, .line = u"お腹を冷やしたのかな？　お薬飲んで下さいね", .kind = kind::mOhanasi},
    {.key = 1, .face = Uruurusuru, .line = u"何か変な物でも食べたんじゃ・・・？", .kind = kind::mOhanasi},
    {.key = 2, .face = Uruurusuru, .line = u"どうしよう・・・どうしたらいいのかな・・・", .kind = kind::mOhanasi},
    {.key = 3, .face = Metenninaru, .line = u"食あたりかな？　それとも結石とか・・・気を付けて下さいね", .kind = kind::mOhanasi},
    {.key = 4, .face = Syaberi1, .line = TakeItEasyLine, .kind = kind::mOhanasi},
    {.key = 5, .face = Nikottosuru, .line = GetWellLine, .kind = kind::mOhanasi},
};

// Like every table here but Genkidayo, keys 3 to 5 use the Metenninaru, Syaberi1 and Nikottosuru
// faces; only the lines differ.
constexpr ReplyRow Kazekana[] = {
    {.key = 0, .face = Nikottosuru2, .line = u"お薬飲んで、早く治しちゃいましょう", .kind = kind::mOhanasi},
    {.key = 1, .face = Uruurusuru, .line = u"パソコンはやめて、早く寝て下さい！　はい、消灯ーー", .kind = kind::mOhanasi},
    {.key = 2, .face = Uruurusuru, .line = u"食欲はありますか？", .kind = kind::mOhanasi},
    {.key = 3, .face = Metenninaru, .line = u"こじらせる前に治さなきゃだめですよ", .kind = kind::mOhanasi},
    {.key = 4, .face = Syaberi1, .line = u"熱はどのくらいありました？", .kind = kind::mOhanasi},
    {.key = 5, .face = Nikottosuru, .line = u"お大事に・・・今日はもう店じまいにしましょうか？", .kind = kind::mOhanasi},
};

// Tukareteru uses Syaberi1 at keys 0, 1 and 4 and has no voice; every row still returns to
// kind::mOhanasi.
constexpr ReplyRow Tukareteru[] = {
    {.key = 0, .face = Syaberi1, .line = u"疲れがたまってるんですね・・・少し休めないんですか？", .kind = kind::mOhanasi},
    {.key = 1, .face = Syaberi1, .line = u"疲れにはニンニクやニンジン、ビタミンがいいんですよ", .kind = kind::mOhanasi},
    {.key = 2, .face = Uruurusuru, .line = u"心の疲れ？体の疲れ？　それとも両方・・・？", .kind = kind::mOhanasi},
    {.key = 3, .face = Metenninaru, .line = u"しっかりして下さいよーー！", .kind = kind::mOhanasi},
    {.key = 4, .face = Syaberi1, .line = u"何で疲れてるのか、原因を考えてみましょう", .kind = kind::mOhanasi},
    {.key = 5, .face = Nikottosuru, .line = u"あらあら・・・", .kind = kind::mOhanasi},
};

// For the gravest answer, keys 0 to 2 lean on the Uruurusuru and Ureiwo faces, yet like the rest
// it has no voice and returns to kind::mOhanasi.
constexpr ReplyRow Sinisou[] = {
    {.key = 0, .face = Uruurusuru, .line = u"ぐすっ・・・そんなにひどいんですか・・・？", .kind = kind::mOhanasi},
    {.key = 1, .face = Ureiwo, .line = u"いったい何があったんですか・・・？", .kind = kind::mOhanasi},
    {.key = 2, .face = Uruurusuru, .line = u"ほんとに死んじゃだめですよ・・・！", .kind = kind::mOhanasi},
    {.key = 3, .face = Metenninaru, .line = u"なんでそこまで・・・もしかして自業自得とか？", .kind = kind::mOhanasi},
    {.key = 4, .face = Syaberi1, .line = u"大丈夫、私がついてますから！", .kind = kind::mOhanasi},
    {.key = 5, .face = Nikottosuru, .line = u"もう、世話が焼けるんだから（笑）", .kind = kind::mOhanasi},
};

constexpr ReplyRow Izyounasi[] = {
    {.key = 0, .face = Nikottosuru, .line = u"ふふっ　見るからに元気そうですもんね", .kind = kind::mOhanasi},
    {.key = 1, .face = Metenninaru, .line = u"異常なし・・・って逆にあやしいなぁ（意地悪モード）", .kind = kind::mOhanasi},
    {.key = 2, .face = Nikottosuru2, .line = u"ＯＫ！　よかったです", .kind = kind::mOhanasi},
    {.key = 3, .face = Metenninaru, .line = u"じゃあ、今日も一日無事ってことですね", .kind = kind::mOhanasi},
    {.key = 4, .face = Syaberi1, .line = u"よかった・・・異常ありだったらどうしようかと思いましたよ！（ﾒﾆｭｰに無いけど）", .kind = kind::mOhanasi},
    {.key = 5, .face = Nikottosuru, .line = u"やっぱり！　私の勘って当たるんですよ", .kind = kind::mOhanasi},
};

// Each of the eight entries uses TalkCounters and a draw of 6, matching the six keys in every
// table. No entry sets last or afterFinish.
constexpr ReplyItem Items[] = {
    {OnTalk, u"mGenkidayo", {.counters = TalkCounters, .selector = {Pick::Draw, 6}, .rows = Genkidayo}},
    {OnTalk, u"mMaamaa", {.counters = TalkCounters, .selector = {Pick::Draw, 6}, .rows = Maamaa}},
    {OnTalk, u"mAtamaga", {.counters = TalkCounters, .selector = {Pick::Draw, 6}, .rows = Atamaga}},
    {OnTalk, u"mOnakaga", {.counters = TalkCounters, .selector = {Pick::Draw, 6}, .rows = Onakaga}},
    {OnTalk, u"mKazekana", {.counters = TalkCounters, .selector = {Pick::Draw, 6}, .rows = Kazekana}},
    {OnTalk, u"mTukareteru", {.counters = TalkCounters, .selector = {Pick::Draw, 6}, .rows = Tukareteru}},
    {OnTalk, u"mSinisou", {.counters = TalkCounters, .selector = {Pick::Draw, 6}, .rows = Sinisou}},
    {OnTalk, u"mIzyounasi", {.counters = TalkCounters, .selector = {Pick::Draw, 6}, .rows = Izyounasi}},
};
// clang-format on

} // namespace

// Returns the static Items array as a span; its eight entries keep static storage for the whole
// program.
std::span<const ReplyItem> healthItems() { return Items; }

} // namespace dialogue
