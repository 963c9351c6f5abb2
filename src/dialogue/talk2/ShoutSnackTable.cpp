/*
 * Holds the reply tables for Talk35 and Talk36 and returns them as one span of menu items. Each
 * item pairs a Talk2 menu name with a rememberedAnswer turn. That turn draws one of the six rows,
 * keyed 0 to 5, and shows its line with its face. Afterwards storeAnswer writes the item's fixed
 * keyword into its settings field and saves at once, but only if answerKeywords lists the item. A
 * row that names no next menu falls back to mOhanasi, which ends the offer.
 */
#include "dialogue/talk2/Talk2Tables.h"

#include "dialogue/Stage.h"
#include "stage/ReplyNames.h"

namespace dialogue {
namespace {

using namespace names;

// Talk35, the Wednesday shouts, and Talk36, the Thursday late-night snacks. A shout reply that
// invites another offers the shout menu again.

constexpr qint16 ShoutAgain = kind::Talk35;
// Shared by row 2 of both Onigiri and Raamen, so those two snacks answer alike on that draw.
constexpr const char16_t* OneOfTheBigThree = u"３大夜食のうちの一つですね！";

// clang-format off
constexpr ReplyRow Yahoo[] = {
    reply(0, Nikottosuru2, u"やっほーーーー！！", ShoutAgain),
    reply(1, Nikottosuru, u"すっきりしました？"),
    reply(2, Nikottosuru, u"もう一回、いっときます？", ShoutAgain),
    reply(3, Metenninaru, u"もしかして、ストレスたまってました？", ShoutAgain),
    reply(4, Nikottosuru2, u"やっほー！やっほー！やっほーー！"),
    reply(5, Nikottosuru, u"すごい元気ですね～"),
};

// Only rows 2 and 5 reopen the shout menu; a draw of any other key ends the offer after the line.
constexpr ReplyRow Kyaa[] = {
    reply(0, Metenninaru, u"わわっ、び、びっくりしたー！"),
    reply(1, Nikottosuru, u"すっきりしましたか？"),
    reply(2, Nikottosuru, u"まだ物足りなかったら、もう一回どうぞ！", ShoutAgain),
    reply(3, Metenninaru, u"何か嫌な事でもあったんですか？"),
    reply(4, Nikottosuru2, u"ただいまの叫び、１２０デシベル！・・・なーんてね"),
    reply(5, Nikottosuru, u"もっと叫びます？", ShoutAgain),
};

constexpr ReplyRow Knekaese[] = {
    reply(0, Metenninaru, u"もしかして、お金をなくしちゃったんですか？"),
    reply(1, Nikottosuru, u"その気持ち、よーくわかります", ShoutAgain),
    reply(2, Uruurusuru, u"もう一回、叫んどきます？", ShoutAgain),
    reply(3, Metenninaru, u"お財布、からっぽなんですか・・・？"),
    reply(4, Nikottosuru2, u"し～っ、ご近所さんに聞こえちゃいますよ"),
    reply(5, Kyattosurua, u"わっ！！びっくりしたなー"),
};

// Rows 1 and 4 offer the shout menu again; the other four draws close the exchange.
constexpr ReplyRow Kusoo[] = {
    reply(0, Metenninaru, u"ちょ、ちょっと怖いです・・・"),
    reply(1, Nikottosuru, u"怒ってばかりいると、体に悪いですよ", ShoutAgain),
    reply(2, Uruurusuru, u"何がそんなに悔しかったんですか・・・？"),
    reply(3, Metenninaru, u"頭を冷やして、今日はもう寝ちゃいましょう"),
    reply(4, Nikottosuru2, u"もう一回いきます？それとも、すっきりしました？", ShoutAgain),
    reply(5, Kyattosuru, u"えっ！！ごめんなさーーーいって、あれ？"),
};

constexpr ReplyRow Sukida[] = {
    reply(0, Nikottosuru, u"青春ですねー！", ShoutAgain),
    reply(1, Nikottosuru, u"その想い、届くといいですね"),
    reply(2, Metenninaru, u"はいはい、よーくわかりましたから"),
    reply(3, Nikottosuru2, u"今度はその人の前で言えるように、練習ですね！"),
    reply(4, Nikottosuru2, u"一瞬、みるねの事かと思っちゃいました・・・なーんてね"),
    reply(5, Nikottosuru, u"がんばれーっ！", ShoutAgain),
};

// Keys 0, 4 and 5 reopen the shout menu, so half the draws lead to another shout; this item also
// runs on LongerCounters (see Items).
constexpr ReplyRow Bosoboso[] = {
    reply(0, Metenninaru, u"え？　よく聞こえませんよ？", ShoutAgain),
    reply(1, Nikottosuru, u"今、何か言いました？"),
    reply(2, Metenninaru, u"ぼそぼそ言うても、聞こえへんで～"),
    reply(3, Nikottosuru2, u"もっと大きな声で、はっきりと！"),
    reply(4, Nikottosuru2, u"今日は叫ばないんですか？", ShoutAgain),
    reply(5, Nikottosuru, u"元気出してくださいよー", ShoutAgain),
};

// From here on the tables answer Talk36; no snack row names a next menu, so every snack reply ends
// the offer with mOhanasi.
constexpr ReplyRow Onigiri[] = {
    reply(0, Nikottosuru2, u"中身は何がいいです？梅干し？おかか？昆布？それとも鮭？"),
    reply(1, Nikottosuru, u"おにぎりって、おいしいですよね"),
    reply(2, Nikottosuru, OneOfTheBigThree),
    reply(3, Metenninaru, u"なんだか、みるねもおなかがすいてきちゃいました"),
    reply(4, Nikottosuru2, u"三角にします？それとも、まんまるがいいです？"),
    reply(5, Nikottosuru, u"今度作ったら、持ってきてあげますね"),
};

constexpr ReplyRow Raamen[] = {
    reply(0, Nikottosuru2, u"夜って、なぜかラーメンが食べたくなるんですよね"),
    reply(1, Nikottosuru, u"持ってきてあげましょうか？"),
    reply(2, Nikottosuru, OneOfTheBigThree),
    reply(3, Metenninaru, u"あーん、みるねも食べたくなってきちゃいました"),
    reply(4, Nikottosuru2, u"卵は入れます？入れません？"),
    reply(5, Nikottosuru, u"くすくす、おなかすいてるみたいですね"),
};

constexpr ReplyRow Sandoitti[] = {
    reply(0, Nikottosuru2, u"トマトにマヨネーズとからしをたっぷり・・・おいしいですよね"),
    reply(1, Nikottosuru, u"タマゴサンドもいいですよね～"),
    reply(2, Nikottosuru, u"あ、おなかが鳴っちゃいそう・・・"),
    reply(3, Metenninaru, u"ベーコンエッグのサンドなんて、どうです？"),
    reply(4, Nikottosuru2, u"しっかり食べて、もうひとがんばりですね！"),
    reply(5, Nikottosuru, u"じゃあ、今度持ってきてあげますね"),
};

constexpr ReplyRow Otyaduke[] = {
    reply(0, Nikottosuru2, u"梅干しだけのシンプルなお茶漬け、いいですよね"),
    reply(1, Nikottosuru, u"わさびと海苔は、欠かせませんよね！"),
    reply(2, Nikottosuru, u"お茶漬けって、食べると眠くなっちゃうんですよね"),
    reply(3, Metenninaru, u"お茶漬けとは・・・なかなかの夜食通ですね"),
    reply(4, Nikottosuru2, u"ほうじ茶で作ると、とってもおいしいんですよ"),
    reply(5, Nikottosuru, u"後で持ってきてあげますね"),
};

constexpr ReplyRow Okasi[] = {
    reply(0, Nikottosuru2, u"お菓子って、夜食にはちょっと変わってますね"),
    reply(1, Nikottosuru, u"夜中のお菓子は・・・太りますよ～～～～～"),
    reply(2, Nikottosuru, u"急にチョコレートが食べたくなる時って、ありますよね"),
    reply(3, Metenninaru, u"夜中のお菓子は、胃に悪いですよ"),
    reply(4, Nikottosuru2, u"ちょっと待って、みるねも食べたいです！"),
    reply(5, Nikottosuru, u"コーヒーも一緒にどうです？"),
};

// Declining a snack still goes through rememberedAnswer, so its keyword is stored and saved like a
// chosen snack's, provided answerKeywords lists mYameteoku.
constexpr ReplyRow Yameteoku[] = {
    reply(0, Nikottosuru2, u"じゃあ、また今度聞かせてくださいね"),
    reply(1, Uruurusuru, u"せっかく作ってあげようと思ってたのに・・・"),
    reply(2, Nikottosuru, u"あら、そうなんですか"),
    reply(3, Metenninaru, u"その方が、体にはいいですもんね"),
    reply(4, Nikottosuru2, u"じゃあ、今日は夜更かしはなしですね"),
    reply(5, Nikottosuru, u"そういえば、夜食は食べない人でしたっけ"),
};

// storeAnswer matches these names against answerKeywords by exact text, so a name changed here and
// not there stops that answer from being stored. Only mBosoboso overrides the counters: {8, 10}
// against the default {8, 9}.
constexpr ReplyItem Items[] = {
    {OnTalk2, u"mYahoo", rememberedAnswer(Yahoo)},
    {OnTalk2, u"mKyaa", rememberedAnswer(Kyaa)},
    {OnTalk2, u"mKnekaese", rememberedAnswer(Knekaese)},
    {OnTalk2, u"mKusoo", rememberedAnswer(Kusoo)},
    {OnTalk2, u"mSukida", rememberedAnswer(Sukida)},
    {OnTalk2, u"mBosoboso", rememberedAnswer(Bosoboso, LongerCounters)},
    {OnTalk2, u"mOnigiri", rememberedAnswer(Onigiri)},
    {OnTalk2, u"mRaamen", rememberedAnswer(Raamen)},
    {OnTalk2, u"mSandoitti", rememberedAnswer(Sandoitti)},
    {OnTalk2, u"mOtyaduke", rememberedAnswer(Otyaduke)},
    {OnTalk2, u"mOkasi", rememberedAnswer(Okasi)},
    {OnTalk2, u"mYameteoku", rememberedAnswer(Yameteoku)},
};
// clang-format on

} // namespace

// The span views the static array, so it stays valid for the whole run.
std::span<const ReplyItem> shoutSnackItems() { return Items; }

} // namespace dialogue
