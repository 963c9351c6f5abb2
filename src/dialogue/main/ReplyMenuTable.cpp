/*
 * Holds the reply tables for the user's answers to her everyday questions and compliments, and the
 * menu items that use them. Each ReplyRow array lists every reply one item can give, addressed by
 * key and, for the two-draw items, by sub as well. A Selector gives the draw kind and how many
 * values each draw takes. Each ReplyItem ties an item name on the main window to a number pair,
 * its selector, its rows and, for mTyottoiya only, a face. Everything is constexpr in an anonymous
 * namespace, so the three public functions below hand out views into tables fixed at compile time.
 * In every table here, rows of kind mOhanasi carry story 10, Same or no story, and the numbered
 * stories other than 10 come only with kinds mUnb, mHaha or mSoudane.
 */
#include "dialogue/main/ReplyMenuTable.h"

#include "dialogue/Stage.h"
#include "stage/ReplyNames.h"

namespace dialogue {
namespace {

using namespace names;

// The user's answers to her everyday questions and compliments: praise (kind 51), the
// weather (54), how the user is (55), what happened today (56) and what was on television
// (52). Each item draws its line; some replies open a short-reply menu with the story it
// leads into, which the short replies then tell.

// clang-format off

// Praise. The first draw picks the key, the second the sub, and the sub alone decides her
// face: a compliment can make her laugh, smile or toss her hair whatever she answers.
constexpr ReplyRow Kawaii[] = {
    {.key = 0, .sub = 0, .face = Warai, .line = u"あははは　冗談でしょ？なんか照れちゃう", .voice = KoeAhaha, .kind = kind::mOhanasi},
    {.key = 1, .sub = 0, .face = Warai, .line = u"ありがとう  {name}　でも真顔で言われるとなんか照れちゃうな", .voice = KoeArigatou, .kind = kind::mOhanasi},
    {.key = 2, .sub = 0, .face = Warai, .line = u"くすくす　どうしたんですか？急にそんな事言いだして・・", .voice = KoeAhaha, .kind = kind::mHomeru},
    {.key = 3, .sub = 0, .face = Warai, .line = u"・・・ありがとう　でもおだてないで下さいね", .voice = KoeArigatou, .kind = kind::mOhanasi},
    {.key = 4, .sub = 0, .face = Warai, .line = u"あはっ　可愛いっていわれちゃった 日記に書いちゃおうかしら", .voice = KoeAha, .kind = kind::mHomeru},
    {.key = 5, .sub = 0, .face = Warai, .line = u"ふふ・・そんな事言っても何も出ませんよ  {name}", .kind = kind::mOhanasi},
    {.key = 0, .sub = 1, .face = Nikottosuru, .line = u"えっ本当？うれしいな", .kind = kind::mHomeru},
    {.key = 1, .sub = 1, .face = Nikottosuru, .line = u"・・・どうもありがとう", .voice = KoeArigatou, .kind = kind::mOhanasi},
    {.key = 2, .sub = 1, .face = Nikottosuru, .line = u"くすっ・・・どーもです", .voice = KoeAha, .kind = kind::mOhanasi},
    {.key = 3, .sub = 1, .face = Nikottosuru, .line = u"にゃはは　本当ですか　{name}？", .voice = KoeAha, .kind = kind::mHomeru},
    {.key = 4, .sub = 1, .face = Nikottosuru, .line = u"わーーーい　日記に書いておこうかしら", .kind = kind::mOhanasi},
    {.key = 5, .sub = 1, .face = Nikottosuru, .line = u"そんな事言っても何も出ませんよ", .kind = kind::mOhanasi},
};

// Drawn by SixByThree: key 0 to 5 from the first draw and sub 0 to 2 from the second, 18 rows in
// all. As in Kawaii, the sub alone sets the face: sub 0 gives Nikottosuru, sub 1 Kamiwokakiageru
// and sub 2 Syaberi1, each one chance in three whatever key comes up. No row carries a story, and
// the kinds are only mOhanasi and mHomeru. Rows for a sub 3 would need SixByThree's second count
// raised as well, or no draw would reach them.
constexpr ReplyRow Kireinakami[] = {
    {.key = 0, .sub = 0, .face = Nikottosuru, .line = u"えへへっ！きれいでしょ", .voice = KoeAhaha, .kind = kind::mHomeru},
    {.key = 1, .sub = 0, .face = Nikottosuru, .line = u"毎日ちゃんとリンスしてるもの", .kind = kind::mOhanasi},
    {.key = 2, .sub = 0, .face = Nikottosuru, .line = u"お世辞でもうれしいな　{name}！", .kind = kind::mOhanasi},
    {.key = 3, .sub = 0, .face = Nikottosuru, .line = u"さらさらの髪でしょっ", .voice = KoeAha, .kind = kind::mOhanasi},
    {.key = 4, .sub = 0, .face = Nikottosuru, .line = u"またまたーっ　{name}　（笑い）", .voice = KoeKusukusu, .kind = kind::mOhanasi},
    {.key = 5, .sub = 0, .face = Nikottosuru, .line = u"ありがとう", .voice = KoeArigatou, .kind = kind::mHomeru},
    {.key = 0, .sub = 1, .face = Kamiwokakiageru, .line = u"・・・・・・・（照れ）", .kind = kind::mOhanasi},
    {.key = 1, .sub = 1, .face = Kamiwokakiageru, .line = u"毎日ちゃんとリンスしている効果があったわね", .kind = kind::mOhanasi},
    {.key = 2, .sub = 1, .face = Kamiwokakiageru, .line = u"あはっ・・", .voice = KoeAha, .kind = kind::mHomeru},
    {.key = 3, .sub = 1, .face = Kamiwokakiageru, .line = u"さらさらの髪でしょっ・・・！", .kind = kind::mHomeru},
    {.key = 4, .sub = 1, .face = Kamiwokakiageru, .line = u"・・・・・・（にこっ）・・・", .kind = kind::mOhanasi},
    {.key = 5, .sub = 1, .face = Kamiwokakiageru, .line = u"ありがとう{name}", .voice = KoeArigatou, .kind = kind::mOhanasi},
    {.key = 0, .sub = 2, .face = Syaberi1, .line = u"どーも　ありがとうございます", .voice = KoeArigatou, .kind = kind::mOhanasi},
    {.key = 1, .sub = 2, .face = Syaberi1, .line = u"毎日ちゃんとリンスしてますからね！", .kind = kind::mOhanasi},
    {.key = 2, .sub = 2, .face = Syaberi1, .line = u"お世辞でもうれしいです！", .kind = kind::mOhanasi},
    {.key = 3, .sub = 2, .face = Syaberi1, .line = u"ふふ・・・さらさらの髪でしょっ{name}", .voice = KoeKusukusu, .kind = kind::mOhanasi},
    {.key = 4, .sub = 2, .face = Syaberi1, .line = u"ポニーテールは好きですか？", .kind = kind::mOhanasi},
    {.key = 5, .sub = 2, .face = Syaberi1, .line = u"ありがとう", .voice = KoeArigatou, .kind = kind::mOhanasi},
};

// Drawn by SixByTwo: 12 rows, keys 0 to 5 for sub 0 (face Nikottosuru) and again for sub 1 (face
// Syaberi1). Like the other praise tables it sets no story. Keys 1 and 4 of sub 0 are of kind
// mHomeru and every other row is mOhanasi, so 2 draws in 12 give that kind.
constexpr ReplyRow Itumocoff[] = {
    {.key = 0, .sub = 0, .face = Nikottosuru, .line = u"いえいえ　どういたしまして　{name}", .voice = KoeAha, .kind = kind::mOhanasi},
    {.key = 1, .sub = 0, .face = Nikottosuru, .line = u"うーーーん　", .kind = kind::mHomeru},
    {.key = 2, .sub = 0, .face = Nikottosuru, .line = u"コーヒー好きなんですね", .kind = kind::mOhanasi},
    {.key = 3, .sub = 0, .face = Nikottosuru, .line = u"・・・じゃあまた入れてあげます！", .kind = kind::mOhanasi},
    {.key = 4, .sub = 0, .face = Nikottosuru, .line = u"そういえば　お砂糖は入れてるんですか？", .kind = kind::mHomeru},
    {.key = 5, .sub = 0, .face = Nikottosuru, .line = u"あ・・・・そういえばミルクは入れてるんですか？", .kind = kind::mOhanasi},
    {.key = 0, .sub = 1, .face = Syaberi1, .line = u"いえいえ　どういたしまして", .kind = kind::mOhanasi},
    {.key = 1, .sub = 1, .face = Syaberi1, .line = u"コーヒーはいつもよく飲んでます？　", .kind = kind::mOhanasi},
    {.key = 2, .sub = 1, .face = Syaberi1, .line = u"コーヒー好きなんですね　{name}", .kind = kind::mOhanasi},
    {.key = 3, .sub = 1, .face = Syaberi1, .line = u"・・・じゃあまた入れてあげます　{name}！", .kind = kind::mOhanasi},
    {.key = 4, .sub = 1, .face = Syaberi1, .line = u"そういえば　お砂糖は入れてるんですか？", .kind = kind::mOhanasi},
    {.key = 5, .sub = 1, .face = Syaberi1, .line = u"あ・・・・そういえばミルクは入れてるんですか？", .kind = kind::mOhanasi},
};

// The weather. A sunny day reminds her of the stars (story 7), a cloudy one of a sultry
// night (story 8); the rain only gets a word.
constexpr ReplyRow Iitenki[] = {
    {.key = 0, .face = Nikottosuru, .line = u"へえ！そうだったんですか", .kind = kind::mUnb, .story = 7},
    {.key = 1, .face = Nikottosuru, .line = u"スカーン　と晴れた日だったんですね", .kind = kind::mUnb, .story = 7},
    {.key = 2, .face = Nikottosuru, .line = u"いい天気だと、なんか気分まで良くなってきませんか？", .kind = kind::mOhanasi, .story = 10},
    {.key = 3, .face = Nikottosuru, .line = u"いい天気っていうと、普通は晴れの日って事ですよね", .kind = kind::mUnb, .story = 7},
    {.key = 4, .face = Nikottosuru, .line = u"ふーーん　そうなんですか", .kind = kind::mOhanasi, .story = 10},
    {.key = 5, .face = Nikottosuru, .line = u"子供の頃は雨の日も結構好きでしたけど・・・", .kind = kind::mOhanasi, .story = 10},
};

// One draw of six, keys 0 to 5. The three rows of kind mUnb (keys 0, 3 and 4) lead into story 8,
// so half of all draws reach it; the other three are mOhanasi with story 10. Iitenki has the same
// split, with story 7 in place of 8, on keys 0, 1 and 3.
constexpr ReplyRow Kumori[] = {
    {.key = 0, .face = Syaberi1, .line = u"ふーーん・・・そうだったんですか", .kind = kind::mUnb, .story = 8},
    {.key = 1, .face = Syaberi1, .line = u"曇りの日ってあんまりいい思いでがないんですよ", .kind = kind::mOhanasi, .story = 10},
    {.key = 2, .face = Syaberi1, .line = u"曇りの日って傘を持ってくのかやめるか迷っちゃうんです", .kind = kind::mOhanasi, .story = 10},
    {.key = 3, .face = Syaberi1, .line = u"今日は傘を持っていきました　{name}？", .kind = kind::mUnb, .story = 8},
    {.key = 4, .face = Syaberi1, .line = u"・・・まあ雨が降らなかったからよしとしましょ！", .kind = kind::mUnb, .story = 8},
    {.key = 5, .face = Syaberi1, .line = u"あれ？今日、雨が降るって言ってませんでした？", .kind = kind::mOhanasi, .story = 10},
};

// Keys 0 to 5, all with face Syaberi1 and kind mOhanasi, and no row sets a story: unlike the sunny
// and cloudy tables, no draw here leads into one, whichever of the six comes up.
constexpr ReplyRow Ame[] = {
    {.key = 0, .face = Syaberi1, .line = u"ふーーん・・・雨だったんですか", .kind = kind::mOhanasi},
    {.key = 1, .face = Syaberi1, .line = u"天気予報は当たりました？", .kind = kind::mOhanasi},
    {.key = 2, .face = Syaberi1, .line = u"大雨ですか？小雨ですか？", .kind = kind::mOhanasi},
    {.key = 3, .face = Syaberi1, .line = u"ちゃーーんと傘は持っていったんですか？", .kind = kind::mOhanasi},
    {.key = 4, .face = Syaberi1, .line = u"まだ外は降っているのかしら？", .kind = kind::mOhanasi},
    {.key = 5, .face = Syaberi1, .line = u"明日の天気は晴れるといいですねーっ　{name}！", .kind = kind::mOhanasi},
};

// How the user is. Two draws again, the face following one of them; for "全然・・・" she
// first decides whether to be sad or shocked, so there the face's draw comes first.
constexpr ReplyRow Saikou[] = {
    {.key = 0, .sub = 0, .face = Warai, .line = u"くすくす！良かったですね　{name}  このまま持続していかなきゃ　うんうん", .voice = KoeAhaha, .kind = kind::mHaha, .story = 6},
    {.key = 1, .sub = 0, .face = Warai, .line = u"あははっ　何かとっても嬉しそうですね　こっちまでなんか楽しくなってきちゃう", .voice = KoeAhaha, .kind = kind::mOhanasi, .story = Same},
    {.key = 2, .sub = 0, .face = Warai, .line = u"うふふ　いつまで続くかしら？・・って冗談です！・・・おこらないでー", .voice = KoeKusukusu, .kind = kind::mHaha, .story = 6},
    {.key = 3, .sub = 0, .face = Warai, .line = u"ＯＫ！　じゃあ、ますますこれからも張り切っていきましょう", .kind = kind::mOhanasi, .story = Same},
    {.key = 4, .sub = 0, .face = Warai, .line = u"あはははっ　やりましたね　{name}今日はいい夢が見れそうですね", .voice = KoeAhaha, .kind = kind::mOhanasi, .story = Same},
    {.key = 5, .sub = 0, .face = Warai, .line = u"くすくすっ　おめでとうございまーーーす！良かった良かった", .voice = KoeKusukusu, .kind = kind::mOhanasi, .story = Same},
    {.key = 0, .sub = 1, .face = Nikottosuru, .line = u"良かったですね　{name}　これを持続していかなきゃ　うんうん", .kind = kind::mOhanasi, .story = Same},
    {.key = 1, .sub = 1, .face = Nikottosuru, .line = u"何かとっても嬉しそうですね　こっちまでなんか楽しくなってきちゃう", .kind = kind::mOhanasi, .story = Same},
    {.key = 2, .sub = 1, .face = Nikottosuru, .line = u"うふ・・・　いつまで続くかしら？・・って冗談です！・・・おこらないでー", .voice = KoeAha, .kind = kind::mHaha, .story = 6},
    {.key = 3, .sub = 1, .face = Nikottosuru, .line = u"ＯＫ！　じゃあ、ますますこれからも張り切っていきましょう", .voice = KoeUn, .kind = kind::mOhanasi, .story = Same},
    {.key = 4, .sub = 1, .face = Nikottosuru, .line = u"あはははっ　やりましたね　{name}今日はいい夢が見れそうですね", .voice = KoeAhaha, .kind = kind::mOhanasi, .story = Same},
    {.key = 5, .sub = 1, .face = Nikottosuru, .line = u"おめでとうございまーーーす！良かった良かった", .kind = kind::mOhanasi, .story = Same},
    {.key = 0, .sub = 2, .face = Nikottosuru2, .line = u"おおっと！最高ですか　いいなーー！{name}", .kind = kind::mHaha, .story = 6},
    {.key = 1, .sub = 2, .face = Nikottosuru2, .line = u"あははっ　こうなったら、明日もこの調子ですよ！！", .voice = KoeAhaha, .kind = kind::mOhanasi, .story = Same},
    {.key = 2, .sub = 2, .face = Nikottosuru2, .line = u"でも・・・こういう時は、気を付けなきゃ落とし穴にはまる時があるんですよ・・・", .kind = kind::mOhanasi, .story = Same},
    {.key = 3, .sub = 2, .face = Nikottosuru2, .line = u"ＯＫ！　じゃあ言う事無いですねー", .kind = kind::mOhanasi, .story = Same},
    {.key = 4, .sub = 2, .face = Nikottosuru2, .line = u"あはははっ　やりましたね　{name}こんな事はいつもあるものじゃないですからねー", .voice = KoeAhaha, .kind = kind::mOhanasi, .story = Same},
    {.key = 5, .sub = 2, .face = Nikottosuru2, .line = u"おめでとうございます！ばんざーーい！ばんざーーい！", .voice = KoeKusukusu, .kind = kind::mOhanasi, .story = Same},
};

// "あーーーっ！いいないいな" is envy that wants an answer: it offers "あははっ" and her
// own best day (story 6), as the best-day replies of "最高！" do.
constexpr ReplyRow Maamaa[] = {
    {.key = 0, .sub = 0, .face = Syaberi1, .line = u"そう、それじゃあ今度は食事でもおごってもらおうかなーー", .kind = kind::mOhanasi, .story = Same},
    {.key = 1, .sub = 0, .face = Syaberi1, .line = u"いいじゃないですか　この調子で行けるといいですね", .kind = kind::mOhanasi, .story = Same},
    {.key = 2, .sub = 0, .face = Syaberi1, .line = u"よかったですね　{name}　本当に", .kind = kind::mOhanasi, .story = Same},
    {.key = 3, .sub = 0, .face = Syaberi1, .line = u"あっ　何かちょっと嬉しそうな顔していません？", .kind = kind::mOhanasi, .story = Same},
    {.key = 4, .sub = 0, .face = Syaberi1, .line = u"一番いいのは、まあまあの状態ですよ　明日もがんばろ　{name}", .kind = kind::mOhanasi, .story = Same},
    {.key = 5, .sub = 0, .face = Syaberi1, .line = u"上出来ですよね　まあまあ・・・だったら", .kind = kind::mOhanasi, .story = Same},
    {.key = 0, .sub = 1, .face = Nikottosuru, .line = u"くすくす、それじゃあ今度は食事でもおごってもらおうかなーー", .voice = KoeKusukusu, .kind = kind::mOhanasi, .story = Same},
    {.key = 1, .sub = 1, .face = Nikottosuru, .line = u"あーーーっ！いいないいな", .kind = kind::mHaha, .story = 6},
    {.key = 2, .sub = 1, .face = Nikottosuru, .line = u"まあまあ　でよかったじゃないですか　{name}　でも明日はまた気を引き締めていきましょう", .kind = kind::mOhanasi, .story = Same},
    {.key = 3, .sub = 1, .face = Nikottosuru, .line = u"うふふ　何かちょっと嬉しそうな顔していません？", .voice = KoeAha, .kind = kind::mOhanasi, .story = Same},
    {.key = 4, .sub = 1, .face = Nikottosuru, .line = u"一番いいのは、まあまあの状態ですよ　明日もがんばろ", .kind = kind::mOhanasi, .story = Same},
    {.key = 5, .sub = 1, .face = Nikottosuru, .line = u"上出来ですよね　まあまあ・・・だったら", .kind = kind::mOhanasi, .story = Same},
};

// A bad day: she tells of one of her own (story 5) or offers a luck charm (story 15).
constexpr ReplyRow Imaiti[] = {
    {.key = 0, .sub = 0, .face = Ureiwo, .line = u"・・・そういう時もありますって　{name}！", .kind = kind::mUnb, .story = 5},
    {.key = 1, .sub = 0, .face = Ureiwo, .line = u"うーーーん　どうしようもない時もあるし・・", .kind = kind::mUnb, .story = 15},
    {.key = 2, .sub = 0, .face = Ureiwo, .line = u"そう・・・いまいち・・・ですか", .kind = kind::mUnb, .story = 15},
    {.key = 3, .sub = 0, .face = Ureiwo, .line = u"でも、気にする事ないですよ", .kind = kind::mUnb, .story = 5},
    {.key = 4, .sub = 0, .face = Ureiwo, .line = u"なんか　良くない事でもあったんですか？", .kind = kind::mUnb, .story = 15},
    {.key = 5, .sub = 0, .face = Ureiwo, .line = u"でも　そのくらい何てことないですよね？{name}", .kind = kind::mUnb, .story = 5},
    {.key = 0, .sub = 1, .face = Syaberi1, .line = u"・・・そういう時もありますって！", .kind = kind::mUnb, .story = 15},
    {.key = 1, .sub = 1, .face = Syaberi1, .line = u"うーーーん　どうしようもない時もあるし・・", .kind = kind::mUnb, .story = 15},
    {.key = 2, .sub = 1, .face = Syaberi1, .line = u"そう・・・いまいち・・・ですか", .kind = kind::mUnb, .story = 15},
    {.key = 3, .sub = 1, .face = Syaberi1, .line = u"でも、気にする事ないですよ　{name}", .kind = kind::mOhanasi, .story = Same},
    {.key = 4, .sub = 1, .face = Syaberi1, .line = u"なんか　良くない事でもあったんですか？", .kind = kind::mUnb, .story = 15},
    {.key = 5, .sub = 1, .face = Syaberi1, .line = u"でも　そのくらい何てことないですよね{name}？", .kind = kind::mOhanasi, .story = Same},
    {.key = 0, .sub = 2, .face = Metenninaru, .line = u"ま・・・そういう時もたまーーにあるでしょ・・・", .kind = kind::mOhanasi, .story = Same},
    {.key = 1, .sub = 2, .face = Metenninaru, .line = u"どうしようもない時もあるし・・・こればかりはしょうがないっす", .kind = kind::mOhanasi, .story = Same},
    {.key = 2, .sub = 2, .face = Metenninaru, .line = u"そう・・・", .kind = kind::mOhanasi, .story = Same},
    {.key = 3, .sub = 2, .face = Metenninaru, .line = u"あんまり気を落とさないで・・・・ね　そのうちいいこともあるでしょ　{name}", .kind = kind::mOhanasi, .story = Same},
    {.key = 4, .sub = 2, .face = Metenninaru, .line = u"なんか　良くない事でもあったんですか？", .kind = kind::mOhanasi, .story = Same},
    {.key = 5, .sub = 2, .face = Metenninaru, .line = u"うーーん　こういう時は早く寝るに限ります・・・{name}？", .kind = kind::mOhanasi, .story = Same},
};

// Under TwoBySix the first draw has two values and picks the key, which here fixes the face: key 0
// gives Ureiwo, key 1 Gaantosuru. The second draw, of six, picks the sub and so the line. All six
// key 0 rows are mUnb and lead into a story (15 for subs 0, 1, 3 and 5; 5 for subs 2 and 4), while
// every key 1 row is mOhanasi with Same. A story therefore follows only when the first draw is 0,
// one time in two. Worked: draws 0 then 4 select row {key 0, sub 4}, face Ureiwo, story 5.
constexpr ReplyRow Zenzen[] = {
    {.key = 0, .sub = 0, .face = Ureiwo, .line = u"そうなの・・・", .kind = kind::mUnb, .story = 15},
    {.key = 0, .sub = 1, .face = Ureiwo, .line = u"まあ・・・そういう日もあるわね・・・・", .kind = kind::mUnb, .story = 15},
    {.key = 0, .sub = 2, .face = Ureiwo, .line = u"全然・・・・・ですか", .kind = kind::mUnb, .story = 5},
    {.key = 0, .sub = 3, .face = Ureiwo, .line = u"そう・・・", .kind = kind::mUnb, .story = 15},
    {.key = 0, .sub = 4, .face = Ureiwo, .line = u"・・・ついてないわね　{name}", .kind = kind::mUnb, .story = 5},
    {.key = 0, .sub = 5, .face = Ureiwo, .line = u"そういう日ばかりじゃないです　きっと・・・", .kind = kind::mUnb, .story = 15},
    {.key = 1, .sub = 0, .face = Gaantosuru, .line = u"あちゃーー！！　そうなの・・・", .kind = kind::mOhanasi, .story = Same},
    {.key = 1, .sub = 1, .face = Gaantosuru, .line = u"げげ・・・", .kind = kind::mOhanasi, .story = Same},
    {.key = 1, .sub = 2, .face = Gaantosuru, .line = u"うわっ　全然・・ですか！　ひどいですね！", .kind = kind::mOhanasi, .story = Same},
    {.key = 1, .sub = 3, .face = Gaantosuru, .line = u"あらら！むごい・・・", .kind = kind::mOhanasi, .story = Same},
    {.key = 1, .sub = 4, .face = Gaantosuru, .line = u"うわっちゃー", .kind = kind::mOhanasi, .story = Same},
    {.key = 1, .sub = 5, .face = Gaantosuru, .line = u"ｽﾞﾙ･･", .kind = kind::mOhanasi, .story = Same},
};

// What happened today.
constexpr ReplyRow Tottemoyoi[] = {
    {.key = 0, .face = Syaberi1, .line = u"へえ・・・どんな事があったのかしら？　聞かせて下さいね　{name}", .kind = kind::mOhanasi},
    {.key = 1, .face = Nikottosuru, .line = u"やったーーーー　やったーーー！・・・って、私がはしゃいでどうするんですか", .voice = KoeAhaha, .kind = kind::mOhanasi},
    {.key = 2, .face = Nikottosuru, .line = u"よかったですね　{name}！", .voice = KoeAha, .kind = kind::mOhanasi},
    {.key = 3, .face = Syaberi1, .line = u"おめでとうございまーーーす", .kind = kind::mOhanasi},
    {.key = 4, .face = Warai, .line = u"ちゃららちゃらららーーーん！（ハッピーな効果音）　よかったですね本当に！", .kind = kind::mOhanasi},
    {.key = 5, .face = Syaberi1, .line = u"ＯＫ　ＯＫ！　これからもこの調子でいこっ！", .kind = kind::mOhanasi},
    {.key = 6, .face = Syaberi1, .line = u"ラッキーでしたね　なんか、ついてるじゃないですか？", .kind = kind::mOhanasi},
    {.key = 7, .face = Warai, .line = u"よかったですね！今度何かおごってもらおうかしら", .voice = KoeAhaha, .kind = kind::mOhanasi},
    {.key = 8, .face = Syaberi1, .line = u"明日も何かいいことあるといいですね！", .kind = kind::mOhanasi},
};

// An ordinary day makes her wonder about her own (story 12).
constexpr ReplyRow Tokuninai[] = {
    {.key = 0, .face = Syaberi1, .line = u"平凡な日だったんですね　でも、いいじゃないですか", .kind = kind::mUnb, .story = 12},
    {.key = 1, .face = Nikottosuru2, .line = u"うーーーん　でも思い返してみると色々な事があったと思いますよ", .kind = kind::mOhanasi, .story = Same},
    {.key = 2, .face = Nikottosuru, .line = u"まあ、そういう日もありますって　{name}！", .kind = kind::mUnb, .story = 12},
    {.key = 3, .face = Ureiwo, .line = u"平凡って時も大切だと思います　・・・ってお父さんの受け売りですけど", .kind = kind::mOhanasi, .story = Same},
    {.key = 4, .face = Nikottosuru2, .line = u"人生の大半は平凡な日ですってば　{name}", .kind = kind::mUnb, .story = 12},
    {.key = 5, .face = Syaberi1, .line = u"あらー　そうなんですか", .kind = kind::mOhanasi, .story = Same},
    {.key = 6, .face = Ureiwo, .line = u"あれ、なんかつまらなそうな顔してません？", .kind = kind::mOhanasi, .story = Same},
    {.key = 7, .face = Nikottosuru, .line = u"別にいいじゃん！　{name}", .kind = kind::mOhanasi, .story = Same},
    {.key = 8, .face = Nikottosuru2, .line = u"贅沢言っちゃーいけません", .kind = kind::mOhanasi, .story = Same},
};

// She talks through every reply (the face comes with the turn); the senior of her club
// (story 3) is twice as likely as any other answer.
constexpr ReplyRow Tyottoiya[] = {
    {.key = 0, .line = u"いやな事といえば、・・・あんまり好きじゃないクラブの先輩が以前いたの", .kind = kind::mUnb, .story = 3},
    {.key = 1, .line = u"いやな事といえば、・・・あんまり好きじゃないクラブの先輩が以前いたの", .kind = kind::mUnb, .story = 3},
    {.key = 2, .line = u"でも・・・嫌な事ばかり続くなんてないですし、あんまり気にしちゃあ良くないと思います", .kind = kind::mOhanasi, .story = Same},
    {.key = 3, .line = u"そうですか・・・まあ、うーーん・・・そうですねーーーま、そういう時って有りますものね", .kind = kind::mUnb, .story = 15},
    {.key = 4, .line = u"・・・・本当にちょっとの嫌な事でした？", .kind = kind::mOhanasi, .story = Same},
    {.key = 5, .line = u"嫌な事があっても、気の持ち方でずいぶん変わる時がありますけれどね・・・", .kind = kind::mUnb, .story = 15},
    {.key = 6, .line = u"こういう時は、頭を切り替えて気分転換するのが一番ですってば", .kind = kind::mOhanasi, .story = Same},
    {.key = 7, .line = u"そんなに気にしちゃ損です・・・・と思います", .kind = kind::mOhanasi, .story = Same},
    {.key = 8, .line = u"どんなことがあったんです？話してくれませんか？", .kind = kind::mOhanasi, .story = Same},
};

// Television. Replies that miss a programme open "あははっ" on her tears (story 14); the
// news about politics opens "そうだね" (story 13). Lines with "aaaa" name today's weekday.
constexpr ReplyRow News[] = {
    {.key = 0, .face = Nikottosuru, .line = u"えっと・・・ニュースって、誰がいつ、どこで、どんなことしたんですか？・・・って覚えてないですね", .kind = kind::mOhanasi, .story = 10},
    {.key = 1, .face = Nikottosuru, .line = u"さっきニュースで政治の事やってましたけど、いつ聞いても同じような内容ですねーーー", .kind = kind::mSoudane, .story = 13},
    {.key = 2, .face = Nikottosuru, .line = u"さっき、政治家の汚職事件やってましたけど・・・いやですねーーー", .kind = kind::mSoudane, .story = 13},
    {.key = 3, .face = Syaberi1, .line = u"へえ・・今日はどんな出来事があったんですか？ ", .kind = kind::mOhanasi, .story = 10},
    {.key = 4, .face = Syaberi1, .line = u"午後１１時からやってるニュースが好きなんですよ　時々新しい試みをやってくれるんですよ", .kind = kind::mOhanasi, .story = 10},
    {.key = 5, .face = Syaberi1, .line = u"あ、そうそう・・・今日のスポーツの結果はどうでした　{name}？　今日見逃しちゃった", .kind = kind::mOhanasi, .story = 10},
    {.key = 6, .face = Nikottosuru, .line = u"あら、そういえば今日の天気予報見逃しちゃった！明日はどうなのかな", .kind = kind::mOhanasi, .story = Same},
    {.key = 7, .face = Nikottosuru, .line = u"スポーツのニュースって私､好きだなー・・・", .kind = kind::mOhanasi, .story = Same},
    {.key = 8, .face = Syaberi1, .line = u"へえ・・ニュース見るのって好きなんですか？ ", .kind = kind::mOhanasi, .story = Same},
    {.key = 9, .face = Syaberi1, .line = u"そーだ、ニュースって何で午後７時からやってるのかしら？・・・・って悩むような話じゃないですね", .kind = kind::mOhanasi, .story = Same},
    {.key = 10, .face = Syaberi1, .line = u"今日のスポーツの結果はどうでした　{name}？　見逃しちゃったわ", .kind = kind::mOhanasi, .story = Same},
};

// Eleven draws keys 0 to 10. Keys 0 and 5 are the missed-programme replies, of kind mHaha with
// story 14, so 2 draws in 11 lead there. Keys 1 to 4 and 6 to 9 carry story 10 and key 10 carries
// Same. No line here holds "aaaa", so no row needs weekdayLine.
constexpr ReplyRow Suports[] = {
    {.key = 0, .face = Uruurusuru, .line = u"あっ！・・・今日見たい番組があったのに見逃しちゃったわ・・・うるるっ", .kind = kind::mHaha, .story = 14},
    {.key = 1, .face = Nikottosuru, .line = u"お気に入りのチームは勝ちました？", .kind = kind::mOhanasi, .story = 10},
    {.key = 2, .face = Nikottosuru, .line = u"スポーツ見るのってやっぱ楽しいですものね", .kind = kind::mOhanasi, .story = 10},
    {.key = 3, .face = Syaberi1, .line = u"ポジションとして好きなのは野球ならキャッチャー 、サッカーならキーパーですね", .kind = kind::mOhanasi, .story = 10},
    {.key = 4, .face = Syaberi1, .line = u"逆転満塁ホームランと、ハットトリックと、相撲の全勝・・・この中で一番難しいのは何かしら？", .kind = kind::mOhanasi, .story = 10},
    {.key = 5, .face = Syaberi1, .line = u"へーっ　スポーツ好きなんですね！　でも、今日は見たい番組を見逃しちゃったからちょっと残念", .kind = kind::mHaha, .story = 14},
    {.key = 6, .face = Nikottosuru, .line = u"野球って面白いんですよねー　・・・ルールは良く分からないけど･･･", .kind = kind::mOhanasi, .story = 10},
    {.key = 7, .face = Nikottosuru, .line = u"スポーツをしている時に流す汗ってなんかいいですね", .kind = kind::mOhanasi, .story = 10},
    {.key = 8, .face = Syaberi1, .line = u"そういえば、サッカーのオフサイドってちっとも分からないの・・・", .kind = kind::mOhanasi, .story = 10},
    {.key = 9, .face = Syaberi1, .line = u"あの・・・ところで私ってスポーツ得意にみえます？", .kind = kind::mOhanasi, .story = 10},
    {.key = 10, .face = Syaberi1, .line = u"スポーツ番組ってなぜだか見てしまうんですよねーっ", .kind = kind::mOhanasi, .story = Same},
};

// Keys 0, 5 and 10 are mHaha with story 14, 3 draws in 11; all the other rows are mOhanasi with
// story 10. Keys 1, 2, 6 and 7 hold "aaaa" and carry weekdayLine. Across this file each row whose
// line holds that placeholder has the amend and no other row does, so keep the two together when a
// line is edited.
constexpr ReplyRow Anime[] = {
    {.key = 0, .face = Uruurusuru, .line = u"あっ！・・・今日見たいアニメがあったのに見逃しちゃったわ・・・うるるっ", .kind = kind::mHaha, .story = 14},
    {.key = 1, .face = Nikottosuru2, .line = u"そうそう、今日はaaaaでしたっけ・・・今日は楽しみにしてたアニメがあってですねー、これが面白いんですよ", .kind = kind::mOhanasi, .story = 10, .amend = weekdayLine},
    {.key = 2, .face = Nikottosuru, .line = u"えーと、今日はaaaaでしたっけ・・・確か今日は面白いアニメやってませんでしたよねー", .kind = kind::mOhanasi, .story = 10, .amend = weekdayLine},
    {.key = 3, .face = Syaberi1, .line = u"アニメのジャンルでは魔法少女物、探偵物、ﾛﾎﾞｯﾄ物・・・のどれが好きですか　{name}？", .kind = kind::mOhanasi, .story = 10},
    {.key = 4, .face = Nikottosuru2, .line = u"アニメのジャンルではファンタジー、メカ、ラブコメ・・・のどれが好きですか？・・・って前にも聞いた気がしますけど・・", .kind = kind::mOhanasi, .story = 10},
    {.key = 5, .face = Syaberi1, .line = u"にゃにゃにゃ？アニメが好きなんですね！　でも、今日は見たい番組を見逃しちゃったからちょっと残念", .kind = kind::mHaha, .story = 14},
    {.key = 6, .face = Nikottosuru2, .line = u"そうそう、今日はaaaaでしたっけ・・・むむむ、確か、あのアニメの日だわっ！", .kind = kind::mOhanasi, .story = 10, .amend = weekdayLine},
    {.key = 7, .face = Nikottosuru, .line = u"えーと、今日はaaaaでしたっけ・・・確か面白いアニメは明日放送だったような気が･･･", .kind = kind::mOhanasi, .story = 10, .amend = weekdayLine},
    {.key = 8, .face = Metenninaru, .line = u"アニメばっかり見てると、頭がアニメ化しちゃいますよ　ご注意！　{name}？", .kind = kind::mOhanasi, .story = 10},
    {.key = 9, .face = Metenninaru, .line = u"アニメのジャンルでは魔法少女物、探偵物、ﾛﾎﾞｯﾄ物・・・のどれが好きですか？・・・って前にも聞いた気がしますけど・・", .kind = kind::mOhanasi, .story = 10},
    {.key = 10, .face = Syaberi1, .line = u"ほにゃにゃーーっ？アニメが好きなんですね！　でも、今日は見たい番組を見逃しちゃったのーーーっ！", .kind = kind::mHaha, .story = 14},
};

// Laid out like Anime: keys 0, 5 and 10 are the mHaha rows with story 14, 3 draws in 11, and keys
// 1, 2, 6 and 7 take the weekday through weekdayLine. Dvd repeats the lines of keys 0 to 5 but
// keeps them in its own rows, so editing a line here leaves the mmMovie item unchanged.
constexpr ReplyRow Movie[] = {
    {.key = 0, .face = Uruurusuru, .line = u"あっ！・・・今日見たい映画があったのに見逃しちゃったわ・・・うるるっ", .kind = kind::mHaha, .story = 14},
    {.key = 1, .face = Nikottosuru, .line = u"そうそう、今日はaaaaでしたっけ・・・今日は楽しみにしてた映画があってですねー、これが面白いんですよ", .kind = kind::mOhanasi, .story = 10, .amend = weekdayLine},
    {.key = 2, .face = Nikottosuru2, .line = u"えーと、今日はaaaaでしたっけ・・・確か今日は面白い映画はやってませんでしたよねー", .kind = kind::mOhanasi, .story = 10, .amend = weekdayLine},
    {.key = 3, .face = Syaberi1, .line = u"グヲオオおーーん！、ズダダダーン！とか最近の映画の効果音って凄いですよね", .kind = kind::mOhanasi, .story = 10},
    {.key = 4, .face = Syaberi1, .line = u"やっぱ映画といえば恋愛物ですよねー、ですよねー、ですよねー、ねっ？ ", .kind = kind::mOhanasi, .story = 10},
    {.key = 5, .face = Nikottosuru2, .line = u"にゅにゅにゅ？？・・・映画が好きなんですね！　でも、今日は見たい映画を見逃しちゃったからちょっと残念", .kind = kind::mHaha, .story = 14},
    {.key = 6, .face = Nikottosuru, .line = u"今日はaaaaでしたっけ・・・確か、今日は映画やってなかったわ", .kind = kind::mOhanasi, .story = 10, .amend = weekdayLine},
    {.key = 7, .face = Nikottosuru2, .line = u"えーと、今日はaaaaでしたっけ・・・今日は確か要チェックの映画がやってましたよ！", .kind = kind::mOhanasi, .story = 10, .amend = weekdayLine},
    {.key = 8, .face = Syaberi1, .line = u"ﾄﾞﾙﾋﾞｰﾌﾟﾛﾛｼﾞｯｸとＡＣ３とﾄﾞﾙﾋﾞｰｻﾗｳﾝﾄﾞってどこがどう違うのかしら？わかんないですね", .kind = kind::mOhanasi, .story = 10},
    {.key = 9, .face = Syaberi1, .line = u"やっぱ映画といえば、えすえふえっくすですよねーーー　・・・ってどういう意味なんですか？ ", .kind = kind::mOhanasi, .story = 10},
    {.key = 10, .face = Syaberi1, .line = u"今日は見たい映画を見逃しちゃったからちょっと残念　もう早く寝よっと！", .kind = kind::mHaha, .story = 14},
};

// "Various things" on TV or on video get the same replies.
constexpr ReplyRow Etc[] = {
    {.key = 0, .face = Kamiwokakiageru, .line = u"うーーーん　ひょっとして天気予報とか、ＣＭとか、深夜番組を見たんじゃないですか？", .kind = kind::mOhanasi, .story = 10},
    {.key = 1, .face = Nikottosuru, .line = u"そうそう、今日はaaaaでしたっけ・・・えーーと何やってたかしら？", .kind = kind::mOhanasi, .story = 10, .amend = weekdayLine},
    {.key = 2, .face = Nikottosuru, .line = u"今日はaaaaでしたね・・・ひょっとしてあの番組を見たんじゃないですか？", .kind = kind::mOhanasi, .story = 10, .amend = weekdayLine},
    {.key = 3, .face = Syaberi1, .line = u"色々っていうと・・・・テレビショッピングを見たとか、深夜番組を見たとか、ＣＭを見たとか？", .kind = kind::mOhanasi, .story = 10},
    {.key = 4, .face = Nikottosuru, .line = u"うーーーん　よくわかんない ", .kind = kind::mOhanasi, .story = 10},
    {.key = 5, .face = Syaberi1, .line = u"・・・・色々ですか？　えーー？　なにかなーー？", .kind = kind::mOhanasi, .story = 10},
};

// Serves mmAnime. Only keys 0 and 5 are mHaha with story 14, 2 draws in 11 where Anime has 3,
// because key 10 here asks a question and goes on to story 10. The weekday placeholder sits on
// keys 1, 2, 6 and 7, as in Anime, and each of those rows carries weekdayLine.
constexpr ReplyRow RecordedAnime[] = {
    {.key = 0, .face = Uruurusuru, .line = u"あっ！・・・今日見たいアニメがあったのに、録画し忘れちゃった・・・うるるっ", .kind = kind::mHaha, .story = 14},
    {.key = 1, .face = Nikottosuru, .line = u"そうそう、今日はaaaaでしたっけ・・・今日は楽しみにしてたアニメがあってですねー、リアルタイムで見れちゃいました", .kind = kind::mOhanasi, .story = 10, .amend = weekdayLine},
    {.key = 2, .face = Nikottosuru, .line = u"えーと、今日はaaaaでしたっけ・・・確か今日は面白いアニメやってませんでしたよねー", .kind = kind::mOhanasi, .story = 10, .amend = weekdayLine},
    {.key = 3, .face = Syaberi1, .line = u"アニメのジャンルではファンタジー、メカ、ラブコメ・・・のどれが好きですか？", .kind = kind::mOhanasi, .story = 10},
    {.key = 4, .face = Syaberi1, .line = u"アニメのジャンルでは合体物、変形物、変身物・・・のどれが好きですか？・・・って前にも聞いた気がしますけど・・", .kind = kind::mOhanasi, .story = 10},
    {.key = 5, .face = Syaberi1, .line = u"ほえーーっしょ？アニメが好きなんですね　{name}！　でも、今日は見たい番組がなぜか録画されていなかったの・・・残念", .kind = kind::mHaha, .story = 14},
    {.key = 6, .face = Nikottosuru, .line = u"今日はaaaaでしたっけ・・・ふふふ・・・後で録画したアニメみよーーっと！", .kind = kind::mOhanasi, .story = 10, .amend = weekdayLine},
    {.key = 7, .face = Nikottosuru, .line = u"えーと、今日はaaaaでしたっけ・・・ﾋﾞﾃﾞｵﾃﾞｯｷが２台あればなー　見たいのが両方見られるのに･･･", .kind = kind::mOhanasi, .story = 10, .amend = weekdayLine},
    {.key = 8, .face = Syaberi1, .line = u"アニメのジャンルでは戦艦物、変身物、スポ根物・・・のどれが好きですか？", .kind = kind::mOhanasi, .story = 10},
    {.key = 9, .face = Syaberi1, .line = u"しかし・・・日本のアニメって結構がんばってるって思いません？", .kind = kind::mOhanasi, .story = 10},
    {.key = 10, .face = Syaberi1, .line = u"{name}！　今晩はどんなアニメを見るんですか？", .kind = kind::mOhanasi, .story = 10},
};

// Serves mmMovie. Keys 0 to 5 repeat Movie's lines, with different faces on keys 1, 2 and 5. Keys
// 6 to 10 have lines of their own. As in Movie, keys 0, 5 and 10 are mHaha with story 14, and keys
// 1, 2, 6 and 7 carry weekdayLine for their "aaaa".
constexpr ReplyRow Dvd[] = {
    {.key = 0, .face = Uruurusuru, .line = u"あっ！・・・今日見たい映画があったのに見逃しちゃったわ・・・うるるっ", .kind = kind::mHaha, .story = 14},
    {.key = 1, .face = Nikottosuru2, .line = u"そうそう、今日はaaaaでしたっけ・・・今日は楽しみにしてた映画があってですねー、これが面白いんですよ", .kind = kind::mOhanasi, .story = 10, .amend = weekdayLine},
    {.key = 2, .face = Nikottosuru, .line = u"えーと、今日はaaaaでしたっけ・・・確か今日は面白い映画はやってませんでしたよねー", .kind = kind::mOhanasi, .story = 10, .amend = weekdayLine},
    {.key = 3, .face = Syaberi1, .line = u"グヲオオおーーん！、ズダダダーン！とか最近の映画の効果音って凄いですよね", .kind = kind::mOhanasi, .story = 10},
    {.key = 4, .face = Syaberi1, .line = u"やっぱ映画といえば恋愛物ですよねー、ですよねー、ですよねー、ねっ？ ", .kind = kind::mOhanasi, .story = 10},
    {.key = 5, .face = Syaberi1, .line = u"にゅにゅにゅ？？・・・映画が好きなんですね！　でも、今日は見たい映画を見逃しちゃったからちょっと残念", .kind = kind::mHaha, .story = 14},
    {.key = 6, .face = Nikottosuru2, .line = u"そうそう、今日はaaaaでしたっけ・・・要チェックのアニメをﾋﾟｯｸｱｯﾌﾟする日だったわ", .kind = kind::mOhanasi, .story = 10, .amend = weekdayLine},
    {.key = 7, .face = Nikottosuru, .line = u"えーと、今日はaaaaでしたっけ・・・そろそろビデオテープ買いに行こうかなー", .kind = kind::mOhanasi, .story = 10, .amend = weekdayLine},
    {.key = 8, .face = Syaberi1, .line = u"いい映画を見た後って、ホント美味しいものをいっぱい食べたような満足感があるのよねーー！", .kind = kind::mOhanasi, .story = 10},
    {.key = 9, .face = Nikottosuru2, .line = u"やっぱ映画といえば、ﾌｧﾝﾀｼﾞｰですよねー？ ", .kind = kind::mOhanasi, .story = 10},
    {.key = 10, .face = Syaberi1, .line = u"わーー良かったですね！　私は見たい映画を見逃しちゃったからちょっと残念", .kind = kind::mHaha, .story = 14},
};

// Key 7 repeats key 2's line with dotted eyes instead of tears.
constexpr ReplyRow Adult[] = {
    {.key = 0, .face = Ureiwo, .line = u"ええっ！そ、そ、そ・・・・そんな", .kind = kind::mOhanasi, .story = 10},
    {.key = 1, .face = Gaantosuru, .line = u"ええっ！", .kind = kind::mOhanasi, .story = 10},
    {.key = 2, .face = Uruurusuru, .line = u"今度ビデオテープ見つけたらしまっちゃお・・・", .kind = kind::mOhanasi, .story = 10},
    {.key = 3, .face = Ureiwo, .line = u"アダルトなのって・・・もしかして・・・・", .kind = kind::mOhanasi, .story = 10},
    {.key = 4, .face = Nikottosuru, .line = u"うーーーん　よくわかんない  アダルトなのって何ですか？ ", .kind = kind::mOhanasi, .story = 10},
    {.key = 5, .face = Uruurusuru, .line = u"・・・・？　！！％＠＜＜　・・・って文字化けじゃないですよ", .kind = kind::mOhanasi, .story = 10},
    {.key = 6, .face = Metenninaru, .line = u"えっち！すけべ！変態！", .kind = kind::mOhanasi, .story = 10},
    {.key = 7, .face = Metenninaru, .line = u"今度ビデオテープ見つけたらしまっちゃお・・・", .kind = kind::mOhanasi, .story = 10},
    {.key = 8, .face = Gaantosuru, .line = u"うわっ・・・アダルト？？", .kind = kind::mOhanasi, .story = 10},
    {.key = 9, .face = Gaantosuru, .line = u"がーーん　なんかｼｮｯｸ！ ", .kind = kind::mOhanasi, .story = 10},
    {.key = 10, .face = Metenninaru, .line = u"・・・・？　！！％＠＜＜　・・・思わず言葉が文字化けしちゃいました・・・", .kind = kind::mOhanasi, .story = 10},
};

// clang-format on

constexpr Selector Six{Pick::Draw, 6};
// A single draw, whose count has to match the keys a table lists. Nine serves the three nine-row
// tables of what happened today (keys 0 to 8), and Six serves the tables keyed 0 to 5. Tyottoiya's
// keys 0 and 1 share a line but not a key, so that line comes up 2 draws in 9 while each other
// line comes up 1 in 9.
constexpr Selector Nine{Pick::Draw, 9};
// Serves the seven television tables of eleven rows each, keys 0 to 10: News, Suports, Anime,
// Movie, RecordedAnime, Dvd and Adult. Etc has only six rows and is drawn with Six.
constexpr Selector Eleven{Pick::Draw, 11};
// Two draws: the first of six picks the key and the second of two picks the sub, giving 12
// combinations, one for each row of Kawaii, Itumocoff and Maamaa. Worked: first draw 3 and second
// draw 1 select {key 3, sub 1}, which in Kawaii is a Nikottosuru line of kind mHomeru. In Maamaa
// only {key 1, sub 1} is mHaha with story 6, 1 draw in 12.
constexpr Selector SixByTwo{Pick::TwoDraws, 6, 2};
// Six keys by three subs, 18 combinations, used by Kireinakami, Saikou and Imaiti. Each of these
// lists keys 0 to 5 for sub 0, then for sub 1, then for sub 2. In Saikou, 4 of the 18 rows (sub 0
// keys 0 and 2, sub 1 key 2, sub 2 key 0) are mHaha with story 6, a chance of 2 in 9.
constexpr Selector SixByThree{Pick::TwoDraws, 6, 3};
// The counts go in draw order: two keys first, then six subs, the reverse of SixByTwo. Both give
// 12 combinations, but Zenzen's rows cover only keys 0 and 1 with subs 0 to 5. Swapping the counts
// would draw keys 2 to 5, which this table does not have.
constexpr Selector TwoBySix{Pick::TwoDraws, 2, 6};

// clang-format off
constexpr ReplyItem PraiseWeather[] = {
    {OnVelmorine, u"mKawaii",      {{8, 9}, SixByTwo, Kawaii}},
    {OnVelmorine, u"mKireinakami", {{8, 9}, SixByThree, Kireinakami}},
    {OnVelmorine, u"mItumocoff",   {{8, 9}, SixByTwo, Itumocoff}},
    {OnVelmorine, u"mIitenki",     {{8, 9}, Six, Iitenki}},
    {OnVelmorine, u"mkumori",      {{8, 9}, Six, Kumori}},
    {OnVelmorine, u"mAme",         {{6, 8}, Six, Ame}},
};

// Items for how the user is and what happened today. Only the mTyottoiya entry has a fifth value,
// Syaberi1: its rows set no face, so the item supplies the one used with the turn, while every
// other item's rows set their own. In Imaiti 10 of 18 rows lead into a story, story 15 in 7 of
// them and story 5 in 3. In Tyottoiya, story 3 and story 15 each follow 2 draws in 9.
constexpr ReplyItem ConditionEvent[] = {
    {OnVelmorine, u"mSaikou",     {{5, 10}, SixByThree, Saikou}},
    {OnVelmorine, u"mMaamaa",     {{8, 10}, SixByTwo, Maamaa}},
    {OnVelmorine, u"mImaiti",     {{8, 9}, SixByThree, Imaiti}},
    {OnVelmorine, u"mZenzen",     {{8, 9}, TwoBySix, Zenzen}},
    {OnVelmorine, u"mTottemoyoi", {{8, 9}, Nine, Tottemoyoi}},
    {OnVelmorine, u"mTokuninai",  {{5, 8}, Nine, Tokuninai}},
    {OnVelmorine, u"mTyottoiya",  {{5, 8}, Nine, Tyottoiya, Syaberi1}},
};

// Maps each television and video item to its table. mEtc and mmEtc both point at Etc, so the two
// "various things" answers share every row. mmAnime draws from RecordedAnime and mmMovie from Dvd.
// In News only keys 1 and 2 are mSoudane with story 13, 2 draws in 11. If a table grows or
// shrinks, its selector has to change with it.
constexpr ReplyItem Television[] = {
    {OnVelmorine, u"mNews",    {{7, 8}, Eleven, News}},
    {OnVelmorine, u"mSuports", {{5, 8}, Eleven, Suports}},
    {OnVelmorine, u"mAnime",   {{6, 8}, Eleven, Anime}},
    {OnVelmorine, u"mMovie",   {{8, 9}, Eleven, Movie}},
    {OnVelmorine, u"mEtc",     {{8, 9}, Six, Etc}},
    {OnVelmorine, u"mmAnime",  {{8, 9}, Eleven, RecordedAnime}},
    {OnVelmorine, u"mmMovie",  {{3, 5}, Eleven, Dvd}},
    {OnVelmorine, u"mAdult",   {{3, 5}, Eleven, Adult}},
    {OnVelmorine, u"mmEtc",    {{8, 9}, Six, Etc}},
};
// clang-format on

} // namespace

// Returns a std::span over the six praise and weather items. Because the array is constexpr at
// namespace scope, the span stays valid for the whole run, and every call views the same entries
// without copying them.
std::span<const ReplyItem> praiseWeatherItems() { return PraiseWeather; }
// Returns a span over the seven condition and event items, the only set here with an item that
// supplies its own face (mTyottoiya).
std::span<const ReplyItem> conditionEventItems() { return ConditionEvent; }
// Returns a span over the nine television and video items; two of them, mEtc and mmEtc, share the
// Etc rows.
std::span<const ReplyItem> televisionItems() { return Television; }

} // namespace dialogue
