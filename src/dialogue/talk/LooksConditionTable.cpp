/*
 * Holds the constant reply tables for three talk menus, each a ReplyRow array of six rows keyed 0
 * to 5 with a face, a line and sometimes a voice. Items registers all sixteen tables as OnTalk
 * entries named after them with an m prefix, each using TalkCounters and a draw of 6. Most rows
 * name kind::mOhanasi themselves. The two Talk11 tables leave their rows without a kind and rely
 * on their entries' kindAfterFinish instead, and mWahahaha is the only entry that runs a hook,
 * laughedAt. looksConditionItems exposes the array as a span.
 */
#include "dialogue/talk/TalkTables.h"

#include "dialogue/Stage.h"
#include "stage/ReplyNames.h"

namespace dialogue {
namespace {

using namespace names;

// How she seems to the user (Talk10), what the user says after calling her stupid (Talk11)
// and how the user's work or study goes (Talk12). Every answer ends the exchange.

// clang-format off
// Lines that several replies share.
constexpr char16_t ShockLine[] = u"があん！";

// Talk10: what kind of girl she seems to be.
constexpr ReplyRow Bizin[] = {
    {.key = 0, .face = Nikottosuru2, .line = u"くすくす・・・なんだか照れちゃいます", .voice = KoeKusukusu, .kind = kind::mOhanasi},
    {.key = 1, .face = Nikottosuru2, .line = u"もう・・・おだてないで下さいよーー", .kind = kind::mOhanasi},
    {.key = 2, .face = Nikottosuru, .line = u"ふふ・・・なかなか見る目がありますね！", .kind = kind::mOhanasi},
    {.key = 3, .face = Metenninaru, .line = u"・・・他の女の子にも同じ事言ってません？", .kind = kind::mOhanasi},
    {.key = 4, .face = Uruurusuru, .line = u"美人・・・美人かぁ・・・なんていい響き・・・", .kind = kind::mOhanasi},
    {.key = 5, .face = Nikottosuru, .line = u"あははっ　やっと私の魅力に気付いてくれたんですね！", .voice = KoeAhaha, .kind = kind::mOhanasi},
};

// Kawaii voices keys 0, 1 and 5, and its key 1 is the only row in this file with KoeArigatou.
constexpr ReplyRow Kawaii[] = {
    {.key = 0, .face = Nikottosuru2, .line = u"くすくす、お世辞でしょ？", .voice = KoeKusukusu, .kind = kind::mOhanasi},
    {.key = 1, .face = Nikottosuru2, .line = u"ありがとう！　すっごくうれしいです", .voice = KoeArigatou, .kind = kind::mOhanasi},
    {.key = 2, .face = Nikottosuru, .line = u"照れちゃうけど・・・もう一回言って下さい（＾＾", .kind = kind::mOhanasi},
    {.key = 3, .face = Metenninaru, .line = u"・・・私のご機嫌とろうとしてません？", .kind = kind::mOhanasi},
    {.key = 4, .face = Syaberi1, .line = u"それって、本気で言ってくれてます？", .kind = kind::mOhanasi},
    {.key = 5, .face = Nikottosuru, .line = u"あははっ　はいはい、分かってますって！", .voice = KoeAhaha, .kind = kind::mOhanasi},
};

// This Talk10 table and Futuukana1 under Talk12 share a stem. The trailing 1 keeps the two arrays
// and their item names, mFutuukana and mFutuukana1, apart, so each menu entry points at its own
// rows.
constexpr ReplyRow Futuukana[] = {
    {.key = 0, .face = Nikottosuru2, .line = u"くすくす、じゃあこれからも普通の女の子でいますね", .voice = KoeKusukusu, .kind = kind::mOhanasi},
    {.key = 1, .face = Metenninaru, .line = u"普通って・・・地味って事ですか？", .kind = kind::mOhanasi},
    {.key = 2, .face = Nikottosuru, .line = u"まあ、変って言われるよりはいいかな", .kind = kind::mOhanasi},
    {.key = 3, .face = Metenninaru, .line = u"良くも悪くもない・・・って事かぁ", .kind = kind::mOhanasi},
    {.key = 4, .face = Syaberi1, .line = u"えっ、私って普通に見えるんですか？　意外・・・", .kind = kind::mOhanasi},
    {.key = 5, .face = Nikottosuru, .line = u"あははっ　了解です！", .voice = KoeAhaha, .kind = kind::mOhanasi},
};

// Otonasii voices only key 0, so five of its six rows are silent.
constexpr ReplyRow Otonasii[] = {
    {.key = 0, .face = Nikottosuru, .line = u"くすくす、分かってくれてうれしいな", .voice = KoeKusukusu, .kind = kind::mOhanasi},
    {.key = 1, .face = Metenninaru, .line = u"え・・・私っておとなしく見えます？", .kind = kind::mOhanasi},
    {.key = 2, .face = Nikottosuru, .line = u"ま・・・そういう事にしておきましょう", .kind = kind::mOhanasi},
    {.key = 3, .face = Metenninaru, .line = u"あらら・・・そう見えちゃいますか", .kind = kind::mOhanasi},
    {.key = 4, .face = Syaberi1, .line = u"おとなしい女の子って好きですか？", .kind = kind::mOhanasi},
    {.key = 5, .face = Nikottosuru, .line = u"じゃあ、これからもおしとやかにしてますね", .kind = kind::mOhanasi},
};

// Hen and Donkusai open identically at key 0: the shared ShockLine with the Gaantosuru face and
// KoeGaan, so editing ShockLine changes both. Keys 4 and 5 of both tables also turn to Punpunsuru,
// voiced with KoeMou and KoeSirimasen.
constexpr ReplyRow Hen[] = {
    {.key = 0, .face = Gaantosuru, .line = ShockLine, .voice = KoeGaan, .kind = kind::mOhanasi},
    {.key = 1, .face = Metenninaru, .line = u"ぴくぴく・・・", .kind = kind::mOhanasi},
    {.key = 2, .face = Nikottosuru, .line = u"むー・・・ぶつぶつぶつ・・・", .kind = kind::mOhanasi},
    {.key = 3, .face = Metenninaru, .line = u"へ・・・へ・・・変・・・ですか・・・", .kind = kind::mOhanasi},
    {.key = 4, .face = Punpunsuru, .line = u"ふんだ！　どうせ私は変ですよーだ", .voice = KoeMou, .kind = kind::mOhanasi},
    {.key = 5, .face = Punpunsuru, .line = u"・・・私ってそんなに変ですか？", .voice = KoeSirimasen, .kind = kind::mOhanasi},
};

// Key 2's line speaks of damage points, but that is text only. Neither the row nor the mDonkusai
// entry carries a hook, so no state changes, unlike the laughedAt hook on mWahahaha.
constexpr ReplyRow Donkusai[] = {
    {.key = 0, .face = Gaantosuru, .line = ShockLine, .voice = KoeGaan, .kind = kind::mOhanasi},
    {.key = 1, .face = Metenninaru, .line = u"ちょっと・・・傷ついたかも・・・", .kind = kind::mOhanasi},
    {.key = 2, .face = Nikottosuru, .line = u"そ、そんなの知ってましたよ・・・（ダメージ２ポイント）", .kind = kind::mOhanasi},
    {.key = 3, .face = Metenninaru, .line = u"・・・言い返せない・・・", .kind = kind::mOhanasi},
    {.key = 4, .face = Punpunsuru, .line = u"もう・・・そんな風に見てたんですね！", .voice = KoeMou, .kind = kind::mOhanasi},
    {.key = 5, .face = Punpunsuru, .line = u"ノーコメントです！", .voice = KoeSirimasen, .kind = kind::mOhanasi},
};

// Voices only key 0, with KoeAha. This is the last Talk10 table; the next two answer Talk11.
constexpr ReplyRow Yokuwakaranai[] = {
    {.key = 0, .face = Nikottosuru2, .line = u"あはっ　じゃあ、もっとたくさんお話ししましょう！", .voice = KoeAha, .kind = kind::mOhanasi},
    {.key = 1, .face = Metenninaru, .line = u"うーん・・・なんて答えたらいいのかな・・・", .kind = kind::mOhanasi},
    {.key = 2, .face = Nikottosuru, .line = u"これからも、ずっとそばに置いて下さいね！", .kind = kind::mOhanasi},
    {.key = 3, .face = Uruurusuru, .line = u"私の努力が足りないのかな・・・", .kind = kind::mOhanasi},
    {.key = 4, .face = Nikottosuru, .line = u"私って、のんき者ですからねーー（＾＾；", .kind = kind::mOhanasi},
    {.key = 5, .face = Syaberi1, .line = u"いつか分かってもらえるように、がんばりますね", .kind = kind::mOhanasi},
};

// Talk11. Both set the kind once after the log; laughing at her takes 400 off her mood.
constexpr ReplyRow Wahahaha[] = {
    {.key = 0, .face = Gaantosuru, .line = u"が・・・がーーーん・・・笑うなんて・・・", .voice = KoeGaan},
    {.key = 1, .face = Metenninaru, .line = u"あ・・・ひどーーい　{name}！！"},
    {.key = 2, .face = Metenninaru, .line = u"・・・今、笑いましたね？"},
    {.key = 3, .face = Punpunsuru, .line = u"ふんっ！　もう知りません！", .voice = KoeSirimasen},
    {.key = 4, .face = Ureiwo, .line = u"・・・私のこと、そんな風に思ってたんですか？"},
    {.key = 5, .face = Uruurusuru, .line = u"うっ・・・うぅ・・・ぐすん"},
};

// Unlike mWahahaha, the mGomen entry has no afterFinish hook, so the only change it makes beyond
// showing the row is the kind. Its rows set no kind of their own, so the entry's kindAfterFinish
// supplies kind::mOhanasi. Keys 0 and 3 address the user through {name}.
constexpr ReplyRow Gomen[] = {
    {.key = 0, .face = Metenninaru, .line = u"本当にそう思っています？{name}"},
    {.key = 1, .face = Punpunsuru, .line = u"つーん・・・知りませんっ", .voice = KoeSirimasen},
    {.key = 2, .face = Metenninaru, .line = u"・・・目が笑ってますよ"},
    {.key = 3, .face = Nikottosuru2, .line = u"・・・そ・・・そうですよね、{name}そんな事言いませんよね・・・普通・・・", .voice = KoeAha},
    {.key = 4, .face = Nikottosuru, .line = u"しょうがないなぁ・・・今回だけは許してあげます"},
    {.key = 5, .face = Punpunsuru, .line = u"でも・・・ちょっとだけ傷ついたんですからね"},
};

// Talk12: how the user's work or study goes.
constexpr ReplyRow Zekkoutyou[] = {
    {.key = 0, .face = Nikottosuru2, .line = u"くすくす、頼もしいですね！", .voice = KoeKusukusu, .kind = kind::mOhanasi},
    {.key = 1, .face = Nikottosuru2, .line = u"私も負けていられませんね！", .kind = kind::mOhanasi},
    {.key = 2, .face = Nikottosuru, .line = u"よかったですね！　私までうれしくなっちゃう", .kind = kind::mOhanasi},
    {.key = 3, .face = Nikottosuru, .line = u"天はあなたに味方してる！・・・なーんてね", .kind = kind::mOhanasi},
    {.key = 4, .face = Syaberi1, .line = u"でも、絶好調の時こそ油断は禁物ですよ", .kind = kind::mOhanasi},
    {.key = 5, .face = Nikottosuru, .line = u"あははっ　そんなに順調なんて、いいなぁ！", .voice = KoeAhaha, .kind = kind::mOhanasi},
};

// In every Talk12 table but Zasetutyuu, key 0 uses Nikottosuru2 with KoeKusukusu. Key 5 laughs
// with KoeAhaha here and in Zekkoutyou, Futuukana1 and Nemuiyo.
constexpr ReplyRow Mazumazu[] = {
    {.key = 0, .face = Nikottosuru2, .line = u"くすくす、平和が一番ですね", .voice = KoeKusukusu, .kind = kind::mOhanasi},
    {.key = 1, .face = Nikottosuru2, .line = u"お仕事も勉強も、ちゃんと進んでます？", .kind = kind::mOhanasi},
    {.key = 2, .face = Nikottosuru, .line = u"まずまずなら、よかったです", .kind = kind::mOhanasi},
    {.key = 3, .face = Nikottosuru, .line = u"ふふっ　ＯＫ！ＯＫ！", .kind = kind::mOhanasi},
    {.key = 4, .face = Syaberi1, .line = u"それも、毎日がんばってる成果ですね", .kind = kind::mOhanasi},
    {.key = 5, .face = Nikottosuru, .line = u"あははっ　明日もこの調子でいけるといいですね", .voice = KoeAhaha, .kind = kind::mOhanasi},
};

// This array answers Talk12, not Talk10; only the trailing 1 in its name tells it from Futuukana,
// and the two share no line.
constexpr ReplyRow Futuukana1[] = {
    {.key = 0, .face = Nikottosuru2, .line = u"くすくす、普通が一番ですよ", .voice = KoeKusukusu, .kind = kind::mOhanasi},
    {.key = 1, .face = Nikottosuru2, .line = u"明日もがんばりましょうね", .kind = kind::mOhanasi},
    {.key = 2, .face = Metenninaru, .line = u"毎日いい事ばかりってわけにはいきませんもんね", .kind = kind::mOhanasi},
    {.key = 3, .face = Nikottosuru, .line = u"でも、本当は何かいい事あったんじゃないですか？", .kind = kind::mOhanasi},
    {.key = 4, .face = Syaberi1, .line = u"明日も普通に過ごせるといいですね", .kind = kind::mOhanasi},
    {.key = 5, .face = Nikottosuru, .line = u"あははっ　ぜいたくは言えませんよね", .voice = KoeAhaha, .kind = kind::mOhanasi},
};

// Futyou, Zetufutyou and Zasetutyuu all close on Ureiwo at key 5 with no voice, where the brighter
// tables above close on a KoeAhaha laugh.
constexpr ReplyRow Futyou[] = {
    {.key = 0, .face = Nikottosuru2, .line = u"くすくす・・・そんなに落ち込まないで下さいよ", .voice = KoeKusukusu, .kind = kind::mOhanasi},
    {.key = 1, .face = Metenninaru, .line = u"くよくよしても始まりませんよ", .kind = kind::mOhanasi},
    {.key = 2, .face = Metenninaru, .line = u"ぐちを言っても仕方ないですしね・・・", .kind = kind::mOhanasi},
    {.key = 3, .face = Nikottosuru, .line = u"案外、そう思ってるのは自分だけかもしれませんよ？", .kind = kind::mOhanasi},
    {.key = 4, .face = Uruurusuru, .line = u"そう・・・ですか・・・", .kind = kind::mOhanasi},
    {.key = 5, .face = Ureiwo, .line = u"えっ・・・そうなんですか！？", .kind = kind::mOhanasi},
};

// Key 4 addresses the user by {name}. The placeholder sits inside the literal text, so edits
// should keep its braces as written.
constexpr ReplyRow Zetufutyou[] = {
    {.key = 0, .face = Nikottosuru2, .line = u"くすくす、スランプよ飛んでいけーー！　ちちんぷいぷい☆", .voice = KoeKusukusu, .kind = kind::mOhanasi},
    {.key = 1, .face = Ureiwo, .line = u"コーヒーでも入れましょうか・・・？", .kind = kind::mOhanasi},
    {.key = 2, .face = Metenninaru, .line = u"考え込んじゃだめ・・・って、聞いてます？", .kind = kind::mOhanasi},
    {.key = 3, .face = Uruurusuru, .line = u"かわいそうに・・・でも、負けないでがんばって！", .kind = kind::mOhanasi},
    {.key = 4, .face = Uruurusuru, .line = u"泣いちゃだめ・・・・・ですよ　{name}", .kind = kind::mOhanasi},
    {.key = 5, .face = Ureiwo, .line = u"そうですか・・・・・・・・", .kind = kind::mOhanasi},
};

// This is the one Talk12 table whose key 0 is voiced with KoeAha instead of KoeKusukusu; its key 4
// also carries {name}.
constexpr ReplyRow Zasetutyuu[] = {
    {.key = 0, .face = Nikottosuru2, .line = u"あはっ　挫折なんて吹き飛ばしちゃえ！　えいっ☆", .voice = KoeAha, .kind = kind::mOhanasi},
    {.key = 1, .face = Ureiwo, .line = u"元気出して下さいね・・・", .kind = kind::mOhanasi},
    {.key = 2, .face = Nikottosuru, .line = u"挫折は自分の力で乗り越えなきゃ！　ファイトです", .kind = kind::mOhanasi},
    {.key = 3, .face = Uruurusuru, .line = u"力になれなくて、ごめんなさい・・・", .kind = kind::mOhanasi},
    {.key = 4, .face = Uruurusuru, .line = u"悩みがあったら、話してね！{name}", .kind = kind::mOhanasi},
    {.key = 5, .face = Ureiwo, .line = u"そっか・・・挫折しちゃったんですね", .kind = kind::mOhanasi},
};

// This is the last Talk12 table and the last row array in the file. It keeps the common voices of
// the brighter tables: KoeKusukusu at key 0 and KoeAhaha at key 5.
constexpr ReplyRow Nemuiyo[] = {
    {.key = 0, .face = Nikottosuru2, .line = u"くすくす、また夜更かししたんでしょ？", .voice = KoeKusukusu, .kind = kind::mOhanasi},
    {.key = 1, .face = Nikottosuru2, .line = u"今日は早めに寝た方がいいですよ", .kind = kind::mOhanasi},
    {.key = 2, .face = Metenninaru, .line = u"もう・・・気合いが足りませんよ！", .kind = kind::mOhanasi},
    {.key = 3, .face = Nikottosuru, .line = u"あなたはだんだん眠くなる・・・って、本当に寝ちゃだめですよ！", .kind = kind::mOhanasi},
    {.key = 4, .face = Syaberi1, .line = u"体を動かして、眠気を吹き飛ばしましょう！", .kind = kind::mOhanasi},
    {.key = 5, .face = Nikottosuru, .line = u"あははっ　最近そればっかり言ってますね", .voice = KoeAhaha, .kind = kind::mOhanasi},
};

// All sixteen entries share TalkCounters and a draw of 6, which matches keys 0 to 5 in each array.
// mWahahaha and mGomen add kindAfterFinish because their rows name no kind, and only mWahahaha
// also runs laughedAt after finishing.
constexpr ReplyItem Items[] = {
    {OnTalk, u"mBizin", {.counters = TalkCounters, .selector = {Pick::Draw, 6}, .rows = Bizin}},
    {OnTalk, u"mKawaii", {.counters = TalkCounters, .selector = {Pick::Draw, 6}, .rows = Kawaii}},
    {OnTalk, u"mFutuukana", {.counters = TalkCounters, .selector = {Pick::Draw, 6}, .rows = Futuukana}},
    {OnTalk, u"mOtonasii", {.counters = TalkCounters, .selector = {Pick::Draw, 6}, .rows = Otonasii}},
    {OnTalk, u"mHen", {.counters = TalkCounters, .selector = {Pick::Draw, 6}, .rows = Hen}},
    {OnTalk, u"mDonkusai", {.counters = TalkCounters, .selector = {Pick::Draw, 6}, .rows = Donkusai}},
    {OnTalk, u"mYokuwakaranai", {.counters = TalkCounters, .selector = {Pick::Draw, 6}, .rows = Yokuwakaranai}},
    {OnTalk, u"mWahahaha", {.counters = TalkCounters, .selector = {Pick::Draw, 6}, .rows = Wahahaha, .afterFinish = laughedAt, .kindAfterFinish = kind::mOhanasi}},
    {OnTalk, u"mGomen", {.counters = TalkCounters, .selector = {Pick::Draw, 6}, .rows = Gomen, .kindAfterFinish = kind::mOhanasi}},
    {OnTalk, u"mZekkoutyou", {.counters = TalkCounters, .selector = {Pick::Draw, 6}, .rows = Zekkoutyou}},
    {OnTalk, u"mMazumazu", {.counters = TalkCounters, .selector = {Pick::Draw, 6}, .rows = Mazumazu}},
    {OnTalk, u"mFutuukana1", {.counters = TalkCounters, .selector = {Pick::Draw, 6}, .rows = Futuukana1}},
    {OnTalk, u"mFutyou", {.counters = TalkCounters, .selector = {Pick::Draw, 6}, .rows = Futyou}},
    {OnTalk, u"mZetufutyou", {.counters = TalkCounters, .selector = {Pick::Draw, 6}, .rows = Zetufutyou}},
    {OnTalk, u"mZasetutyuu", {.counters = TalkCounters, .selector = {Pick::Draw, 6}, .rows = Zasetutyuu}},
    {OnTalk, u"mNemuiyo", {.counters = TalkCounters, .selector = {Pick::Draw, 6}, .rows = Nemuiyo}},
};
// clang-format on

} // namespace

// Returns the static Items array as a span, so callers reach all sixteen entries in the order
// listed above.
std::span<const ReplyItem> looksConditionItems() { return Items; }

} // namespace dialogue
