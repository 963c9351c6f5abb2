/*
 * Replies to the user's answer in the Friday health check, with six replies per ailment. Each
 * answer has its own six-row table keyed 0 to 5. Items wraps every table in rememberedAnswer under
 * that answer's menu name, and healthAnswerItems publishes the list.
 */
#include "dialogue/talk2/Talk2Tables.h"

#include "dialogue/Stage.h"
#include "stage/ReplyNames.h"

namespace dialogue {
namespace {

using namespace names;

// Talk38: the user's answer to her Friday health check.

constexpr const char16_t* GamesAllDay = u"一日中ゲームしてるんじゃないですか～？";
// Used at key 5 of both Inomotare and Sutoresu. GamesAllDay is likewise used at key 3 of both
// Menotukare and Katanokori, so editing either constant changes two answers at once.
constexpr const char16_t* AreYouAllRight = u"大丈夫ですか・・・？　みるね、心配です";

// clang-format off
constexpr ReplyRow Menotukare[] = {
    reply(0, Nikottosuru2, u"パソコンにテレビにゲーム・・・目を使いすぎですよ"),
    reply(1, Nikottosuru, u"疲れる前に、ちゃんと休憩してくださいね"),
    reply(2, Nikottosuru, u"くすくす、みるねの事、見すぎなんじゃないですか？"),
    reply(3, Metenninaru, GamesAllDay),
    reply(4, Nikottosuru2, u"インターネットで、えっちな画像ばっかり見てるんじゃ・・・なーんてね"),
    reply(5, Nikottosuru, u"目は大事にしてくださいね"),
};

constexpr ReplyRow Katanokori[] = {
    reply(0, Nikottosuru2, u"ずっと座りっぱなしなんじゃないですか？"),
    reply(1, Kamiwokakiageru, u"軽い体操で、ほぐしてみてはどうです？"),
    reply(2, Nikottosuru, u"肩がこりやすい体質なのかもしれませんね"),
    reply(3, Metenninaru, GamesAllDay),
    reply(4, Nikottosuru2, u"肩を＠＠＠（ぐるぐるっと）まわしましょう　こりが軽くなりますよ！"),
    reply(5, Nikottosuru, u"肩こりって、気付かないうちにたまっちゃうんですよね"),
};

constexpr ReplyRow Nebusoku[] = {
    reply(0, Nikottosuru2, u"寝不足は美容の大敵ですよ！"),
    reply(1, Kamiwokakiageru, u"昨日、夜更かししたんでしょう？"),
    reply(2, Nikottosuru, u"ゲームしながら寝ちゃう人、いますよね～"),
    reply(3, Metenninaru, u"お仕事中に居眠りしてたりして・・・なーんてね"),
    reply(4, Nikottosuru2, u"今日は早く寝てくださいね"),
    reply(5, Uruurusuru, u"みるねも、いいテレビがあるとつい夜更かししちゃうんです・・・"),
};

constexpr ReplyRow Inomotare[] = {
    reply(0, Nikottosuru2, u"昨日、飲みすぎたか食べすぎたんじゃないですか？"),
    reply(1, Kamiwokakiageru, u"大根おろしやアロエがいいって、ラジオで言ってましたよ"),
    reply(2, Nikottosuru, u"お薬の時間ですね"),
    reply(3, Metenninaru, u"普段の悪い習慣が、たまってるのかもしれませんね"),
    reply(4, Nikottosuru2, u"油っこい物とか、激辛ラーメンとか食べませんでした？"),
    reply(5, Uruurusuru, AreYouAllRight),
};

// This is the only table that Items gives LongerCounters. The other six take rememberedAnswer's
// default.
constexpr ReplyRow Atamagawarui[] = {
    reply(0, Nikottosuru2, u"くすくす、それは難しい問題ですね"),
    reply(1, Kamiwokakiageru, u"みるねは、そうは思いませんけど？"),
    reply(2, Gaantosuru, u"が、がーん・・・それって病気なんですか？"),
    reply(3, Metenninaru, u"もしかして・・・遺伝とか？"),
    reply(4, Nikottosuru2, u"自分で気付いてるなら、大丈夫ですよ"),
    reply(5, Uruurusuru, u"そんな事ないです！　絶対に違いますから！"),
};

constexpr ReplyRow Sutoresu[] = {
    reply(0, Nikottosuru2, u"海釣りなんてどうです？　頭がすっきりしますよ"),
    reply(1, Kamiwokakiageru, u"ストレス解消の体操、一緒にやってみます？"),
    reply(2, Ureiwo, u"しっかりしてくださいよー・・・"),
    reply(3, Metenninaru, u"叫ぶといいですよ　でも、変な人に見られないようにね"),
    reply(4, Nikottosuru2, u"一緒に歌でも歌いませんか？"),
    reply(5, Uruurusuru, AreYouAllRight),
};

constexpr ReplyRow Izyounasi[] = {
    reply(0, Nikottosuru2, u"よかった～！"),
    reply(1, Kamiwokakiageru, u"でも、毎日の健康管理は忘れないでくださいね"),
    reply(2, Warai, u"それを聞いて、安心しました"),
    reply(3, Metenninaru, u"すごいですね～"),
    reply(4, Nikottosuru2, u"じゃあ、元気いっぱいって事ですね！"),
    reply(5, Kamiwokakiageru, u"ＯＫ、ＯＫです"),
};

// The seven menu names are the same texts as the seven Health entries in answerKeywords, one item
// per entry.
constexpr ReplyItem Items[] = {
    {OnTalk2, u"mMenotukare", rememberedAnswer(Menotukare)},
    {OnTalk2, u"mKatanokori", rememberedAnswer(Katanokori)},
    {OnTalk2, u"mNebusoku", rememberedAnswer(Nebusoku)},
    {OnTalk2, u"mInomotare", rememberedAnswer(Inomotare)},
    {OnTalk2, u"mAtamagawarui", rememberedAnswer(Atamagawarui, LongerCounters)},
    {OnTalk2, u"mSutoresu", rememberedAnswer(Sutoresu)},
    {OnTalk2, u"mIzyounasi", rememberedAnswer(Izyounasi)},
};
// clang-format on

} // namespace

// Returns the seven items as a span over the static array.
std::span<const ReplyItem> healthAnswerItems() { return Items; }

} // namespace dialogue
