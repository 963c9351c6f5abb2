#include "dialogue/main/ReplyMenuTable.h"

#include "dialogue/ReplyNames.h"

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
    {.key = 0, .sub = 0, .face = Warai, .line = u"あははは　冗談でしょ？なんか照れちゃう", .voice = KoeAhaha, .kind = 0},
    {.key = 1, .sub = 0, .face = Warai, .line = u"ありがとう  ", .afterName = u"　でも真顔で言われるとなんか照れちゃうな", .voice = KoeArigatou, .kind = 0},
    {.key = 2, .sub = 0, .face = Warai, .line = u"くすくす　どうしたんですか？急にそんな事言いだして・・", .voice = KoeAhaha, .kind = 51},
    {.key = 3, .sub = 0, .face = Warai, .line = u"・・・ありがとう　でもおだてないで下さいね", .voice = KoeArigatou, .kind = 0},
    {.key = 4, .sub = 0, .face = Warai, .line = u"あはっ　可愛いっていわれちゃった 日記に書いちゃおうかしら", .voice = KoeAha, .kind = 51},
    {.key = 5, .sub = 0, .face = Warai, .line = u"ふふ・・そんな事言っても何も出ませんよ  ", .afterName = u"", .kind = 0},
    {.key = 0, .sub = 1, .face = Nikottosuru, .line = u"えっ本当？うれしいな", .kind = 51},
    {.key = 1, .sub = 1, .face = Nikottosuru, .line = u"・・・どうもありがとう", .voice = KoeArigatou, .kind = 0},
    {.key = 2, .sub = 1, .face = Nikottosuru, .line = u"くすっ・・・どーもです", .voice = KoeAha, .kind = 0},
    {.key = 3, .sub = 1, .face = Nikottosuru, .line = u"にゃはは　本当ですか　", .afterName = u"？", .voice = KoeAha, .kind = 51},
    {.key = 4, .sub = 1, .face = Nikottosuru, .line = u"わーーーい　日記に書いておこうかしら", .kind = 0},
    {.key = 5, .sub = 1, .face = Nikottosuru, .line = u"そんな事言っても何も出ませんよ", .kind = 0},
};

constexpr ReplyRow Kireinakami[] = {
    {.key = 0, .sub = 0, .face = Nikottosuru, .line = u"えへへっ！きれいでしょ", .voice = KoeAhaha, .kind = 51},
    {.key = 1, .sub = 0, .face = Nikottosuru, .line = u"毎日ちゃんとリンスしてるもの", .kind = 0},
    {.key = 2, .sub = 0, .face = Nikottosuru, .line = u"お世辞でもうれしいな　", .afterName = u"！", .kind = 0},
    {.key = 3, .sub = 0, .face = Nikottosuru, .line = u"さらさらの髪でしょっ", .voice = KoeAha, .kind = 0},
    {.key = 4, .sub = 0, .face = Nikottosuru, .line = u"またまたーっ　", .afterName = u"　（笑い）", .voice = KoeKusukusu, .kind = 0},
    {.key = 5, .sub = 0, .face = Nikottosuru, .line = u"ありがとう", .voice = KoeArigatou, .kind = 51},
    {.key = 0, .sub = 1, .face = Kamiwokakiageru, .line = u"・・・・・・・（照れ）", .kind = 0},
    {.key = 1, .sub = 1, .face = Kamiwokakiageru, .line = u"毎日ちゃんとリンスしている効果があったわね", .kind = 0},
    {.key = 2, .sub = 1, .face = Kamiwokakiageru, .line = u"あはっ・・", .voice = KoeAha, .kind = 51},
    {.key = 3, .sub = 1, .face = Kamiwokakiageru, .line = u"さらさらの髪でしょっ・・・！", .kind = 51},
    {.key = 4, .sub = 1, .face = Kamiwokakiageru, .line = u"・・・・・・（にこっ）・・・", .kind = 0},
    {.key = 5, .sub = 1, .face = Kamiwokakiageru, .line = u"ありがとう", .afterName = u"", .voice = KoeArigatou, .kind = 0},
    {.key = 0, .sub = 2, .face = Syaberi1, .line = u"どーも　ありがとうございます", .voice = KoeArigatou, .kind = 0},
    {.key = 1, .sub = 2, .face = Syaberi1, .line = u"毎日ちゃんとリンスしてますからね！", .kind = 0},
    {.key = 2, .sub = 2, .face = Syaberi1, .line = u"お世辞でもうれしいです！", .kind = 0},
    {.key = 3, .sub = 2, .face = Syaberi1, .line = u"ふふ・・・さらさらの髪でしょっ", .afterName = u"", .voice = KoeKusukusu, .kind = 0},
    {.key = 4, .sub = 2, .face = Syaberi1, .line = u"ポニーテールは好きですか？", .kind = 0},
    {.key = 5, .sub = 2, .face = Syaberi1, .line = u"ありがとう", .voice = KoeArigatou, .kind = 0},
};

constexpr ReplyRow Itumocoff[] = {
    {.key = 0, .sub = 0, .face = Nikottosuru, .line = u"いえいえ　どういたしまして　", .afterName = u"", .voice = KoeAha, .kind = 0},
    {.key = 1, .sub = 0, .face = Nikottosuru, .line = u"うーーーん　", .kind = 51},
    {.key = 2, .sub = 0, .face = Nikottosuru, .line = u"コーヒー好きなんですね", .kind = 0},
    {.key = 3, .sub = 0, .face = Nikottosuru, .line = u"・・・じゃあまた入れてあげます！", .kind = 0},
    {.key = 4, .sub = 0, .face = Nikottosuru, .line = u"そういえば　お砂糖は入れてるんですか？", .kind = 51},
    {.key = 5, .sub = 0, .face = Nikottosuru, .line = u"あ・・・・そういえばミルクは入れてるんですか？", .kind = 0},
    {.key = 0, .sub = 1, .face = Syaberi1, .line = u"いえいえ　どういたしまして", .kind = 0},
    {.key = 1, .sub = 1, .face = Syaberi1, .line = u"コーヒーはいつもよく飲んでます？　", .kind = 0},
    {.key = 2, .sub = 1, .face = Syaberi1, .line = u"コーヒー好きなんですね　", .afterName = u"", .kind = 0},
    {.key = 3, .sub = 1, .face = Syaberi1, .line = u"・・・じゃあまた入れてあげます　", .afterName = u"！", .kind = 0},
    {.key = 4, .sub = 1, .face = Syaberi1, .line = u"そういえば　お砂糖は入れてるんですか？", .kind = 0},
    {.key = 5, .sub = 1, .face = Syaberi1, .line = u"あ・・・・そういえばミルクは入れてるんですか？", .kind = 0},
};

// The weather. A sunny day reminds her of the stars (story 7), a cloudy one of a sultry
// night (story 8); the rain only gets a word.
constexpr ReplyRow Iitenki[] = {
    {.key = 0, .face = Nikottosuru, .line = u"へえ！そうだったんですか", .kind = 63, .topic = 7},
    {.key = 1, .face = Nikottosuru, .line = u"スカーン　と晴れた日だったんですね", .kind = 63, .topic = 7},
    {.key = 2, .face = Nikottosuru, .line = u"いい天気だと、なんか気分まで良くなってきませんか？", .kind = 0, .topic = 10},
    {.key = 3, .face = Nikottosuru, .line = u"いい天気っていうと、普通は晴れの日って事ですよね", .kind = 63, .topic = 7},
    {.key = 4, .face = Nikottosuru, .line = u"ふーーん　そうなんですか", .kind = 0, .topic = 10},
    {.key = 5, .face = Nikottosuru, .line = u"子供の頃は雨の日も結構好きでしたけど・・・", .kind = 0, .topic = 10},
};

constexpr ReplyRow Kumori[] = {
    {.key = 0, .face = Syaberi1, .line = u"ふーーん・・・そうだったんですか", .kind = 63, .topic = 8},
    {.key = 1, .face = Syaberi1, .line = u"曇りの日ってあんまりいい思いでがないんですよ", .kind = 0, .topic = 10},
    {.key = 2, .face = Syaberi1, .line = u"曇りの日って傘を持ってくのかやめるか迷っちゃうんです", .kind = 0, .topic = 10},
    {.key = 3, .face = Syaberi1, .line = u"今日は傘を持っていきました　", .afterName = u"？", .kind = 63, .topic = 8},
    {.key = 4, .face = Syaberi1, .line = u"・・・まあ雨が降らなかったからよしとしましょ！", .kind = 63, .topic = 8},
    {.key = 5, .face = Syaberi1, .line = u"あれ？今日、雨が降るって言ってませんでした？", .kind = 0, .topic = 10},
};

constexpr ReplyRow Ame[] = {
    {.key = 0, .face = Syaberi1, .line = u"ふーーん・・・雨だったんですか", .kind = 0},
    {.key = 1, .face = Syaberi1, .line = u"天気予報は当たりました？", .kind = 0},
    {.key = 2, .face = Syaberi1, .line = u"大雨ですか？小雨ですか？", .kind = 0},
    {.key = 3, .face = Syaberi1, .line = u"ちゃーーんと傘は持っていったんですか？", .kind = 0},
    {.key = 4, .face = Syaberi1, .line = u"まだ外は降っているのかしら？", .kind = 0},
    {.key = 5, .face = Syaberi1, .line = u"明日の天気は晴れるといいですねーっ　", .afterName = u"！", .kind = 0},
};

// How the user is. Two draws again, the face following one of them; for "全然・・・" she
// first decides whether to be sad or shocked, so there the face's draw comes first.
constexpr ReplyRow Saikou[] = {
    {.key = 0, .sub = 0, .face = Warai, .line = u"くすくす！良かったですね　", .afterName = u"  このまま持続していかなきゃ　うんうん", .voice = KoeAhaha, .kind = 68, .topic = 6},
    {.key = 1, .sub = 0, .face = Warai, .line = u"あははっ　何かとっても嬉しそうですね　こっちまでなんか楽しくなってきちゃう", .voice = KoeAhaha, .kind = 0, .topic = Same},
    {.key = 2, .sub = 0, .face = Warai, .line = u"うふふ　いつまで続くかしら？・・って冗談です！・・・おこらないでー", .voice = KoeKusukusu, .kind = 68, .topic = 6},
    {.key = 3, .sub = 0, .face = Warai, .line = u"ＯＫ！　じゃあ、ますますこれからも張り切っていきましょう", .kind = 0, .topic = Same},
    {.key = 4, .sub = 0, .face = Warai, .line = u"あはははっ　やりましたね　", .afterName = u"今日はいい夢が見れそうですね", .voice = KoeAhaha, .kind = 0, .topic = Same},
    {.key = 5, .sub = 0, .face = Warai, .line = u"くすくすっ　おめでとうございまーーーす！良かった良かった", .voice = KoeKusukusu, .kind = 0, .topic = Same},
    {.key = 0, .sub = 1, .face = Nikottosuru, .line = u"良かったですね　", .afterName = u"　これを持続していかなきゃ　うんうん", .kind = 0, .topic = Same},
    {.key = 1, .sub = 1, .face = Nikottosuru, .line = u"何かとっても嬉しそうですね　こっちまでなんか楽しくなってきちゃう", .kind = 0, .topic = Same},
    {.key = 2, .sub = 1, .face = Nikottosuru, .line = u"うふ・・・　いつまで続くかしら？・・って冗談です！・・・おこらないでー", .voice = KoeAha, .kind = 68, .topic = 6},
    {.key = 3, .sub = 1, .face = Nikottosuru, .line = u"ＯＫ！　じゃあ、ますますこれからも張り切っていきましょう", .voice = KoeUn, .kind = 0, .topic = Same},
    {.key = 4, .sub = 1, .face = Nikottosuru, .line = u"あはははっ　やりましたね　", .afterName = u"今日はいい夢が見れそうですね", .voice = KoeAhaha, .kind = 0, .topic = Same},
    {.key = 5, .sub = 1, .face = Nikottosuru, .line = u"おめでとうございまーーーす！良かった良かった", .kind = 0, .topic = Same},
    {.key = 0, .sub = 2, .face = Nikottosuru2, .line = u"おおっと！最高ですか　いいなーー！", .afterName = u"", .kind = 68, .topic = 6},
    {.key = 1, .sub = 2, .face = Nikottosuru2, .line = u"あははっ　こうなったら、明日もこの調子ですよ！！", .voice = KoeAhaha, .kind = 0, .topic = Same},
    {.key = 2, .sub = 2, .face = Nikottosuru2, .line = u"でも・・・こういう時は、気を付けなきゃ落とし穴にはまる時があるんですよ・・・", .kind = 0, .topic = Same},
    {.key = 3, .sub = 2, .face = Nikottosuru2, .line = u"ＯＫ！　じゃあ言う事無いですねー", .kind = 0, .topic = Same},
    {.key = 4, .sub = 2, .face = Nikottosuru2, .line = u"あはははっ　やりましたね　", .afterName = u"こんな事はいつもあるものじゃないですからねー", .voice = KoeAhaha, .kind = 0, .topic = Same},
    {.key = 5, .sub = 2, .face = Nikottosuru2, .line = u"おめでとうございます！ばんざーーい！ばんざーーい！", .voice = KoeKusukusu, .kind = 0, .topic = Same},
};

// "あーーーっ！いいないいな" is envy that wants an answer: it offers "あははっ" and her
// own best day (story 6), as the best-day replies of "最高！" do.
constexpr ReplyRow Maamaa[] = {
    {.key = 0, .sub = 0, .face = Syaberi1, .line = u"そう、それじゃあ今度は食事でもおごってもらおうかなーー", .kind = 0, .topic = Same},
    {.key = 1, .sub = 0, .face = Syaberi1, .line = u"いいじゃないですか　この調子で行けるといいですね", .kind = 0, .topic = Same},
    {.key = 2, .sub = 0, .face = Syaberi1, .line = u"よかったですね　", .afterName = u"　本当に", .kind = 0, .topic = Same},
    {.key = 3, .sub = 0, .face = Syaberi1, .line = u"あっ　何かちょっと嬉しそうな顔していません？", .kind = 0, .topic = Same},
    {.key = 4, .sub = 0, .face = Syaberi1, .line = u"一番いいのは、まあまあの状態ですよ　明日もがんばろ　", .afterName = u"", .kind = 0, .topic = Same},
    {.key = 5, .sub = 0, .face = Syaberi1, .line = u"上出来ですよね　まあまあ・・・だったら", .kind = 0, .topic = Same},
    {.key = 0, .sub = 1, .face = Nikottosuru, .line = u"くすくす、それじゃあ今度は食事でもおごってもらおうかなーー", .voice = KoeKusukusu, .kind = 0, .topic = Same},
    {.key = 1, .sub = 1, .face = Nikottosuru, .line = u"あーーーっ！いいないいな", .kind = 68, .topic = 6},
    {.key = 2, .sub = 1, .face = Nikottosuru, .line = u"まあまあ　でよかったじゃないですか　", .afterName = u"　でも明日はまた気を引き締めていきましょう", .kind = 0, .topic = Same},
    {.key = 3, .sub = 1, .face = Nikottosuru, .line = u"うふふ　何かちょっと嬉しそうな顔していません？", .voice = KoeAha, .kind = 0, .topic = Same},
    {.key = 4, .sub = 1, .face = Nikottosuru, .line = u"一番いいのは、まあまあの状態ですよ　明日もがんばろ", .kind = 0, .topic = Same},
    {.key = 5, .sub = 1, .face = Nikottosuru, .line = u"上出来ですよね　まあまあ・・・だったら", .kind = 0, .topic = Same},
};

// A bad day: she tells of one of her own (story 5) or offers a luck charm (story 15).
constexpr ReplyRow Imaiti[] = {
    {.key = 0, .sub = 0, .face = Ureiwo, .line = u"・・・そういう時もありますって　", .afterName = u"！", .kind = 63, .topic = 5},
    {.key = 1, .sub = 0, .face = Ureiwo, .line = u"うーーーん　どうしようもない時もあるし・・", .kind = 63, .topic = 15},
    {.key = 2, .sub = 0, .face = Ureiwo, .line = u"そう・・・いまいち・・・ですか", .kind = 63, .topic = 15},
    {.key = 3, .sub = 0, .face = Ureiwo, .line = u"でも、気にする事ないですよ", .kind = 63, .topic = 5},
    {.key = 4, .sub = 0, .face = Ureiwo, .line = u"なんか　良くない事でもあったんですか？", .kind = 63, .topic = 15},
    {.key = 5, .sub = 0, .face = Ureiwo, .line = u"でも　そのくらい何てことないですよね？", .afterName = u"", .kind = 63, .topic = 5},
    {.key = 0, .sub = 1, .face = Syaberi1, .line = u"・・・そういう時もありますって！", .kind = 63, .topic = 15},
    {.key = 1, .sub = 1, .face = Syaberi1, .line = u"うーーーん　どうしようもない時もあるし・・", .kind = 63, .topic = 15},
    {.key = 2, .sub = 1, .face = Syaberi1, .line = u"そう・・・いまいち・・・ですか", .kind = 63, .topic = 15},
    {.key = 3, .sub = 1, .face = Syaberi1, .line = u"でも、気にする事ないですよ　", .afterName = u"", .kind = 0, .topic = Same},
    {.key = 4, .sub = 1, .face = Syaberi1, .line = u"なんか　良くない事でもあったんですか？", .kind = 63, .topic = 15},
    {.key = 5, .sub = 1, .face = Syaberi1, .line = u"でも　そのくらい何てことないですよね", .afterName = u"？", .kind = 0, .topic = Same},
    {.key = 0, .sub = 2, .face = Metenninaru, .line = u"ま・・・そういう時もたまーーにあるでしょ・・・", .kind = 0, .topic = Same},
    {.key = 1, .sub = 2, .face = Metenninaru, .line = u"どうしようもない時もあるし・・・こればかりはしょうがないっす", .kind = 0, .topic = Same},
    {.key = 2, .sub = 2, .face = Metenninaru, .line = u"そう・・・", .kind = 0, .topic = Same},
    {.key = 3, .sub = 2, .face = Metenninaru, .line = u"あんまり気を落とさないで・・・・ね　そのうちいいこともあるでしょ　", .afterName = u"", .kind = 0, .topic = Same},
    {.key = 4, .sub = 2, .face = Metenninaru, .line = u"なんか　良くない事でもあったんですか？", .kind = 0, .topic = Same},
    {.key = 5, .sub = 2, .face = Metenninaru, .line = u"うーーん　こういう時は早く寝るに限ります・・・", .afterName = u"？", .kind = 0, .topic = Same},
};

constexpr ReplyRow Zenzen[] = {
    {.key = 0, .sub = 0, .face = Ureiwo, .line = u"そうなの・・・", .kind = 63, .topic = 15},
    {.key = 0, .sub = 1, .face = Ureiwo, .line = u"まあ・・・そういう日もあるわね・・・・", .kind = 63, .topic = 15},
    {.key = 0, .sub = 2, .face = Ureiwo, .line = u"全然・・・・・ですか", .kind = 63, .topic = 5},
    {.key = 0, .sub = 3, .face = Ureiwo, .line = u"そう・・・", .kind = 63, .topic = 15},
    {.key = 0, .sub = 4, .face = Ureiwo, .line = u"・・・ついてないわね　", .afterName = u"", .kind = 63, .topic = 5},
    {.key = 0, .sub = 5, .face = Ureiwo, .line = u"そういう日ばかりじゃないです　きっと・・・", .kind = 63, .topic = 15},
    {.key = 1, .sub = 0, .face = Gaantosuru, .line = u"あちゃーー！！　そうなの・・・", .kind = 0, .topic = Same},
    {.key = 1, .sub = 1, .face = Gaantosuru, .line = u"げげ・・・", .kind = 0, .topic = Same},
    {.key = 1, .sub = 2, .face = Gaantosuru, .line = u"うわっ　全然・・ですか！　ひどいですね！", .kind = 0, .topic = Same},
    {.key = 1, .sub = 3, .face = Gaantosuru, .line = u"あらら！むごい・・・", .kind = 0, .topic = Same},
    {.key = 1, .sub = 4, .face = Gaantosuru, .line = u"うわっちゃー", .kind = 0, .topic = Same},
    {.key = 1, .sub = 5, .face = Gaantosuru, .line = u"ｽﾞﾙ･･", .kind = 0, .topic = Same},
};

// What happened today.
constexpr ReplyRow Tottemoyoi[] = {
    {.key = 0, .face = Syaberi1, .line = u"へえ・・・どんな事があったのかしら？　聞かせて下さいね　", .afterName = u"", .kind = 0},
    {.key = 1, .face = Nikottosuru, .line = u"やったーーーー　やったーーー！・・・って、私がはしゃいでどうするんですか", .voice = KoeAhaha, .kind = 0},
    {.key = 2, .face = Nikottosuru, .line = u"よかったですね　", .afterName = u"！", .voice = KoeAha, .kind = 0},
    {.key = 3, .face = Syaberi1, .line = u"おめでとうございまーーーす", .kind = 0},
    {.key = 4, .face = Warai, .line = u"ちゃららちゃらららーーーん！（ハッピーな効果音）　よかったですね本当に！", .kind = 0},
    {.key = 5, .face = Syaberi1, .line = u"ＯＫ　ＯＫ！　これからもこの調子でいこっ！", .kind = 0},
    {.key = 6, .face = Syaberi1, .line = u"ラッキーでしたね　なんか、ついてるじゃないですか？", .kind = 0},
    {.key = 7, .face = Warai, .line = u"よかったですね！今度何かおごってもらおうかしら", .voice = KoeAhaha, .kind = 0},
    {.key = 8, .face = Syaberi1, .line = u"明日も何かいいことあるといいですね！", .kind = 0},
};

// An ordinary day makes her wonder about her own (story 12).
constexpr ReplyRow Tokuninai[] = {
    {.key = 0, .face = Syaberi1, .line = u"平凡な日だったんですね　でも、いいじゃないですか", .kind = 63, .topic = 12},
    {.key = 1, .face = Nikottosuru2, .line = u"うーーーん　でも思い返してみると色々な事があったと思いますよ", .kind = 0, .topic = Same},
    {.key = 2, .face = Nikottosuru, .line = u"まあ、そういう日もありますって　", .afterName = u"！", .kind = 63, .topic = 12},
    {.key = 3, .face = Ureiwo, .line = u"平凡って時も大切だと思います　・・・ってお父さんの受け売りですけど", .kind = 0, .topic = Same},
    {.key = 4, .face = Nikottosuru2, .line = u"人生の大半は平凡な日ですってば　", .afterName = u"", .kind = 63, .topic = 12},
    {.key = 5, .face = Syaberi1, .line = u"あらー　そうなんですか", .kind = 0, .topic = Same},
    {.key = 6, .face = Ureiwo, .line = u"あれ、なんかつまらなそうな顔してません？", .kind = 0, .topic = Same},
    {.key = 7, .face = Nikottosuru, .line = u"別にいいじゃん！　", .afterName = u"", .kind = 0, .topic = Same},
    {.key = 8, .face = Nikottosuru2, .line = u"贅沢言っちゃーいけません", .kind = 0, .topic = Same},
};

// She talks through every reply (the face comes with the turn); the senior of her club
// (story 3) is twice as likely as any other answer.
constexpr ReplyRow Tyottoiya[] = {
    {.key = 0, .line = u"いやな事といえば、・・・あんまり好きじゃないクラブの先輩が以前いたの", .kind = 63, .topic = 3},
    {.key = 1, .line = u"いやな事といえば、・・・あんまり好きじゃないクラブの先輩が以前いたの", .kind = 63, .topic = 3},
    {.key = 2, .line = u"でも・・・嫌な事ばかり続くなんてないですし、あんまり気にしちゃあ良くないと思います", .kind = 0, .topic = Same},
    {.key = 3, .line = u"そうですか・・・まあ、うーーん・・・そうですねーーーま、そういう時って有りますものね", .kind = 63, .topic = 15},
    {.key = 4, .line = u"・・・・本当にちょっとの嫌な事でした？", .kind = 0, .topic = Same},
    {.key = 5, .line = u"嫌な事があっても、気の持ち方でずいぶん変わる時がありますけれどね・・・", .kind = 63, .topic = 15},
    {.key = 6, .line = u"こういう時は、頭を切り替えて気分転換するのが一番ですってば", .kind = 0, .topic = Same},
    {.key = 7, .line = u"そんなに気にしちゃ損です・・・・と思います", .kind = 0, .topic = Same},
    {.key = 8, .line = u"どんなことがあったんです？話してくれませんか？", .kind = 0, .topic = Same},
};

// Television. Replies that miss a programme open "あははっ" on her tears (story 14); the
// news about politics opens "そうだね" (story 13). Lines with "aaaa" name today's weekday.
constexpr ReplyRow News[] = {
    {.key = 0, .face = Nikottosuru, .line = u"えっと・・・ニュースって、誰がいつ、どこで、どんなことしたんですか？・・・って覚えてないですね", .kind = 0, .topic = 10},
    {.key = 1, .face = Nikottosuru, .line = u"さっきニュースで政治の事やってましたけど、いつ聞いても同じような内容ですねーーー", .kind = 65, .topic = 13},
    {.key = 2, .face = Nikottosuru, .line = u"さっき、政治家の汚職事件やってましたけど・・・いやですねーーー", .kind = 65, .topic = 13},
    {.key = 3, .face = Syaberi1, .line = u"へえ・・今日はどんな出来事があったんですか？ ", .kind = 0, .topic = 10},
    {.key = 4, .face = Syaberi1, .line = u"午後１１時からやってるニュースが好きなんですよ　時々新しい試みをやってくれるんですよ", .kind = 0, .topic = 10},
    {.key = 5, .face = Syaberi1, .line = u"あ、そうそう・・・今日のスポーツの結果はどうでした　", .afterName = u"？　今日見逃しちゃった", .kind = 0, .topic = 10},
    {.key = 6, .face = Nikottosuru, .line = u"あら、そういえば今日の天気予報見逃しちゃった！明日はどうなのかな", .kind = 0, .topic = Same},
    {.key = 7, .face = Nikottosuru, .line = u"スポーツのニュースって私､好きだなー・・・", .kind = 0, .topic = Same},
    {.key = 8, .face = Syaberi1, .line = u"へえ・・ニュース見るのって好きなんですか？ ", .kind = 0, .topic = Same},
    {.key = 9, .face = Syaberi1, .line = u"そーだ、ニュースって何で午後７時からやってるのかしら？・・・・って悩むような話じゃないですね", .kind = 0, .topic = Same},
    {.key = 10, .face = Syaberi1, .line = u"今日のスポーツの結果はどうでした　", .afterName = u"？　見逃しちゃったわ", .kind = 0, .topic = Same},
};

constexpr ReplyRow Suports[] = {
    {.key = 0, .face = Uruurusuru, .line = u"あっ！・・・今日見たい番組があったのに見逃しちゃったわ・・・うるるっ", .kind = 68, .topic = 14},
    {.key = 1, .face = Nikottosuru, .line = u"お気に入りのチームは勝ちました？", .kind = 0, .topic = 10},
    {.key = 2, .face = Nikottosuru, .line = u"スポーツ見るのってやっぱ楽しいですものね", .kind = 0, .topic = 10},
    {.key = 3, .face = Syaberi1, .line = u"ポジションとして好きなのは野球ならキャッチャー 、サッカーならキーパーですね", .kind = 0, .topic = 10},
    {.key = 4, .face = Syaberi1, .line = u"逆転満塁ホームランと、ハットトリックと、相撲の全勝・・・この中で一番難しいのは何かしら？", .kind = 0, .topic = 10},
    {.key = 5, .face = Syaberi1, .line = u"へーっ　スポーツ好きなんですね！　でも、今日は見たい番組を見逃しちゃったからちょっと残念", .kind = 68, .topic = 14},
    {.key = 6, .face = Nikottosuru, .line = u"野球って面白いんですよねー　・・・ルールは良く分からないけど･･･", .kind = 0, .topic = 10},
    {.key = 7, .face = Nikottosuru, .line = u"スポーツをしている時に流す汗ってなんかいいですね", .kind = 0, .topic = 10},
    {.key = 8, .face = Syaberi1, .line = u"そういえば、サッカーのオフサイドってちっとも分からないの・・・", .kind = 0, .topic = 10},
    {.key = 9, .face = Syaberi1, .line = u"あの・・・ところで私ってスポーツ得意にみえます？", .kind = 0, .topic = 10},
    {.key = 10, .face = Syaberi1, .line = u"スポーツ番組ってなぜだか見てしまうんですよねーっ", .kind = 0, .topic = Same},
};

constexpr ReplyRow Anime[] = {
    {.key = 0, .face = Uruurusuru, .line = u"あっ！・・・今日見たいアニメがあったのに見逃しちゃったわ・・・うるるっ", .kind = 68, .topic = 14},
    {.key = 1, .face = Nikottosuru2, .line = u"そうそう、今日はaaaaでしたっけ・・・今日は楽しみにしてたアニメがあってですねー、これが面白いんですよ", .kind = 0, .topic = 10, .amend = WeekdayLine},
    {.key = 2, .face = Nikottosuru, .line = u"えーと、今日はaaaaでしたっけ・・・確か今日は面白いアニメやってませんでしたよねー", .kind = 0, .topic = 10, .amend = WeekdayLine},
    {.key = 3, .face = Syaberi1, .line = u"アニメのジャンルでは魔法少女物、探偵物、ﾛﾎﾞｯﾄ物・・・のどれが好きですか　", .afterName = u"？", .kind = 0, .topic = 10},
    {.key = 4, .face = Nikottosuru2, .line = u"アニメのジャンルではファンタジー、メカ、ラブコメ・・・のどれが好きですか？・・・って前にも聞いた気がしますけど・・", .kind = 0, .topic = 10},
    {.key = 5, .face = Syaberi1, .line = u"にゃにゃにゃ？アニメが好きなんですね！　でも、今日は見たい番組を見逃しちゃったからちょっと残念", .kind = 68, .topic = 14},
    {.key = 6, .face = Nikottosuru2, .line = u"そうそう、今日はaaaaでしたっけ・・・むむむ、確か、あのアニメの日だわっ！", .kind = 0, .topic = 10, .amend = WeekdayLine},
    {.key = 7, .face = Nikottosuru, .line = u"えーと、今日はaaaaでしたっけ・・・確か面白いアニメは明日放送だったような気が･･･", .kind = 0, .topic = 10, .amend = WeekdayLine},
    {.key = 8, .face = Metenninaru, .line = u"アニメばっかり見てると、頭がアニメ化しちゃいますよ　ご注意！　", .afterName = u"？", .kind = 0, .topic = 10},
    {.key = 9, .face = Metenninaru, .line = u"アニメのジャンルでは魔法少女物、探偵物、ﾛﾎﾞｯﾄ物・・・のどれが好きですか？・・・って前にも聞いた気がしますけど・・", .kind = 0, .topic = 10},
    {.key = 10, .face = Syaberi1, .line = u"ほにゃにゃーーっ？アニメが好きなんですね！　でも、今日は見たい番組を見逃しちゃったのーーーっ！", .kind = 68, .topic = 14},
};

constexpr ReplyRow Movie[] = {
    {.key = 0, .face = Uruurusuru, .line = u"あっ！・・・今日見たい映画があったのに見逃しちゃったわ・・・うるるっ", .kind = 68, .topic = 14},
    {.key = 1, .face = Nikottosuru, .line = u"そうそう、今日はaaaaでしたっけ・・・今日は楽しみにしてた映画があってですねー、これが面白いんですよ", .kind = 0, .topic = 10, .amend = WeekdayLine},
    {.key = 2, .face = Nikottosuru2, .line = u"えーと、今日はaaaaでしたっけ・・・確か今日は面白い映画はやってませんでしたよねー", .kind = 0, .topic = 10, .amend = WeekdayLine},
    {.key = 3, .face = Syaberi1, .line = u"グヲオオおーーん！、ズダダダーン！とか最近の映画の効果音って凄いですよね", .kind = 0, .topic = 10},
    {.key = 4, .face = Syaberi1, .line = u"やっぱ映画といえば恋愛物ですよねー、ですよねー、ですよねー、ねっ？ ", .kind = 0, .topic = 10},
    {.key = 5, .face = Nikottosuru2, .line = u"にゅにゅにゅ？？・・・映画が好きなんですね！　でも、今日は見たい映画を見逃しちゃったからちょっと残念", .kind = 68, .topic = 14},
    {.key = 6, .face = Nikottosuru, .line = u"今日はaaaaでしたっけ・・・確か、今日は映画やってなかったわ", .kind = 0, .topic = 10, .amend = WeekdayLine},
    {.key = 7, .face = Nikottosuru2, .line = u"えーと、今日はaaaaでしたっけ・・・今日は確か要チェックの映画がやってましたよ！", .kind = 0, .topic = 10, .amend = WeekdayLine},
    {.key = 8, .face = Syaberi1, .line = u"ﾄﾞﾙﾋﾞｰﾌﾟﾛﾛｼﾞｯｸとＡＣ３とﾄﾞﾙﾋﾞｰｻﾗｳﾝﾄﾞってどこがどう違うのかしら？わかんないですね", .kind = 0, .topic = 10},
    {.key = 9, .face = Syaberi1, .line = u"やっぱ映画といえば、えすえふえっくすですよねーーー　・・・ってどういう意味なんですか？ ", .kind = 0, .topic = 10},
    {.key = 10, .face = Syaberi1, .line = u"今日は見たい映画を見逃しちゃったからちょっと残念　もう早く寝よっと！", .kind = 68, .topic = 14},
};

// "Various things" on TV or on video get the same replies.
constexpr ReplyRow Etc[] = {
    {.key = 0, .face = Kamiwokakiageru, .line = u"うーーーん　ひょっとして天気予報とか、ＣＭとか、深夜番組を見たんじゃないですか？", .kind = 0, .topic = 10},
    {.key = 1, .face = Nikottosuru, .line = u"そうそう、今日はaaaaでしたっけ・・・えーーと何やってたかしら？", .kind = 0, .topic = 10, .amend = WeekdayLine},
    {.key = 2, .face = Nikottosuru, .line = u"今日はaaaaでしたね・・・ひょっとしてあの番組を見たんじゃないですか？", .kind = 0, .topic = 10, .amend = WeekdayLine},
    {.key = 3, .face = Syaberi1, .line = u"色々っていうと・・・・テレビショッピングを見たとか、深夜番組を見たとか、ＣＭを見たとか？", .kind = 0, .topic = 10},
    {.key = 4, .face = Nikottosuru, .line = u"うーーーん　よくわかんない ", .kind = 0, .topic = 10},
    {.key = 5, .face = Syaberi1, .line = u"・・・・色々ですか？　えーー？　なにかなーー？", .kind = 0, .topic = 10},
};

constexpr ReplyRow RecordedAnime[] = {
    {.key = 0, .face = Uruurusuru, .line = u"あっ！・・・今日見たいアニメがあったのに、録画し忘れちゃった・・・うるるっ", .kind = 68, .topic = 14},
    {.key = 1, .face = Nikottosuru, .line = u"そうそう、今日はaaaaでしたっけ・・・今日は楽しみにしてたアニメがあってですねー、リアルタイムで見れちゃいました", .kind = 0, .topic = 10, .amend = WeekdayLine},
    {.key = 2, .face = Nikottosuru, .line = u"えーと、今日はaaaaでしたっけ・・・確か今日は面白いアニメやってませんでしたよねー", .kind = 0, .topic = 10, .amend = WeekdayLine},
    {.key = 3, .face = Syaberi1, .line = u"アニメのジャンルではファンタジー、メカ、ラブコメ・・・のどれが好きですか？", .kind = 0, .topic = 10},
    {.key = 4, .face = Syaberi1, .line = u"アニメのジャンルでは合体物、変形物、変身物・・・のどれが好きですか？・・・って前にも聞いた気がしますけど・・", .kind = 0, .topic = 10},
    {.key = 5, .face = Syaberi1, .line = u"ほえーーっしょ？アニメが好きなんですね　", .afterName = u"！　でも、今日は見たい番組がなぜか録画されていなかったの・・・残念", .kind = 68, .topic = 14},
    {.key = 6, .face = Nikottosuru, .line = u"今日はaaaaでしたっけ・・・ふふふ・・・後で録画したアニメみよーーっと！", .kind = 0, .topic = 10, .amend = WeekdayLine},
    {.key = 7, .face = Nikottosuru, .line = u"えーと、今日はaaaaでしたっけ・・・ﾋﾞﾃﾞｵﾃﾞｯｷが２台あればなー　見たいのが両方見られるのに･･･", .kind = 0, .topic = 10, .amend = WeekdayLine},
    {.key = 8, .face = Syaberi1, .line = u"アニメのジャンルでは戦艦物、変身物、スポ根物・・・のどれが好きですか？", .kind = 0, .topic = 10},
    {.key = 9, .face = Syaberi1, .line = u"しかし・・・日本のアニメって結構がんばってるって思いません？", .kind = 0, .topic = 10},
    {.key = 10, .face = Syaberi1, .line = u"", .afterName = u"！　今晩はどんなアニメを見るんですか？", .kind = 0, .topic = 10},
};

constexpr ReplyRow Dvd[] = {
    {.key = 0, .face = Uruurusuru, .line = u"あっ！・・・今日見たい映画があったのに見逃しちゃったわ・・・うるるっ", .kind = 68, .topic = 14},
    {.key = 1, .face = Nikottosuru2, .line = u"そうそう、今日はaaaaでしたっけ・・・今日は楽しみにしてた映画があってですねー、これが面白いんですよ", .kind = 0, .topic = 10, .amend = WeekdayLine},
    {.key = 2, .face = Nikottosuru, .line = u"えーと、今日はaaaaでしたっけ・・・確か今日は面白い映画はやってませんでしたよねー", .kind = 0, .topic = 10, .amend = WeekdayLine},
    {.key = 3, .face = Syaberi1, .line = u"グヲオオおーーん！、ズダダダーン！とか最近の映画の効果音って凄いですよね", .kind = 0, .topic = 10},
    {.key = 4, .face = Syaberi1, .line = u"やっぱ映画といえば恋愛物ですよねー、ですよねー、ですよねー、ねっ？ ", .kind = 0, .topic = 10},
    {.key = 5, .face = Syaberi1, .line = u"にゅにゅにゅ？？・・・映画が好きなんですね！　でも、今日は見たい映画を見逃しちゃったからちょっと残念", .kind = 68, .topic = 14},
    {.key = 6, .face = Nikottosuru2, .line = u"そうそう、今日はaaaaでしたっけ・・・要チェックのアニメをﾋﾟｯｸｱｯﾌﾟする日だったわ", .kind = 0, .topic = 10, .amend = WeekdayLine},
    {.key = 7, .face = Nikottosuru, .line = u"えーと、今日はaaaaでしたっけ・・・そろそろビデオテープ買いに行こうかなー", .kind = 0, .topic = 10, .amend = WeekdayLine},
    {.key = 8, .face = Syaberi1, .line = u"いい映画を見た後って、ホント美味しいものをいっぱい食べたような満足感があるのよねーー！", .kind = 0, .topic = 10},
    {.key = 9, .face = Nikottosuru2, .line = u"やっぱ映画といえば、ﾌｧﾝﾀｼﾞｰですよねー？ ", .kind = 0, .topic = 10},
    {.key = 10, .face = Syaberi1, .line = u"わーー良かったですね！　私は見たい映画を見逃しちゃったからちょっと残念", .kind = 68, .topic = 14},
};

// Key 7 repeats key 2's line with dotted eyes instead of tears.
constexpr ReplyRow Adult[] = {
    {.key = 0, .face = Ureiwo, .line = u"ええっ！そ、そ、そ・・・・そんな", .kind = 0, .topic = 10},
    {.key = 1, .face = Gaantosuru, .line = u"ええっ！", .kind = 0, .topic = 10},
    {.key = 2, .face = Uruurusuru, .line = u"今度ビデオテープ見つけたらしまっちゃお・・・", .kind = 0, .topic = 10},
    {.key = 3, .face = Ureiwo, .line = u"アダルトなのって・・・もしかして・・・・", .kind = 0, .topic = 10},
    {.key = 4, .face = Nikottosuru, .line = u"うーーーん　よくわかんない  アダルトなのって何ですか？ ", .kind = 0, .topic = 10},
    {.key = 5, .face = Uruurusuru, .line = u"・・・・？　！！％＠＜＜　・・・って文字化けじゃないですよ", .kind = 0, .topic = 10},
    {.key = 6, .face = Metenninaru, .line = u"えっち！すけべ！変態！", .kind = 0, .topic = 10},
    {.key = 7, .face = Metenninaru, .line = u"今度ビデオテープ見つけたらしまっちゃお・・・", .kind = 0, .topic = 10},
    {.key = 8, .face = Gaantosuru, .line = u"うわっ・・・アダルト？？", .kind = 0, .topic = 10},
    {.key = 9, .face = Gaantosuru, .line = u"がーーん　なんかｼｮｯｸ！ ", .kind = 0, .topic = 10},
    {.key = 10, .face = Metenninaru, .line = u"・・・・？　！！％＠＜＜　・・・思わず言葉が文字化けしちゃいました・・・", .kind = 0, .topic = 10},
};

// clang-format on

constexpr Selector Six{Pick::Draw, 6};
constexpr Selector Nine{Pick::Draw, 9};
constexpr Selector Eleven{Pick::Draw, 11};
constexpr Selector SixByTwo{Pick::TwoDraws, 6, 2};
constexpr Selector SixByThree{Pick::TwoDraws, 6, 3};
constexpr Selector TwoBySix{Pick::TwoDraws, 2, 6};

// clang-format off
constexpr ReplyItem PraiseWeather[] = {
    {u"mKawaii",      {{8, 9}, SixByTwo, Kawaii}},
    {u"mKireinakami", {{8, 9}, SixByThree, Kireinakami}},
    {u"mItumocoff",   {{8, 9}, SixByTwo, Itumocoff}},
    {u"mIitenki",     {{8, 9}, Six, Iitenki}},
    {u"mkumori",      {{8, 9}, Six, Kumori}},
    {u"mAme",         {{6, 8}, Six, Ame}},
};

constexpr ReplyItem ConditionEvent[] = {
    {u"mSaikou",     {{5, 10}, SixByThree, Saikou}},
    {u"mMaamaa",     {{8, 10}, SixByTwo, Maamaa}},
    {u"mImaiti",     {{8, 9}, SixByThree, Imaiti}},
    {u"mZenzen",     {{8, 9}, TwoBySix, Zenzen}},
    {u"mTottemoyoi", {{8, 9}, Nine, Tottemoyoi}},
    {u"mTokuninai",  {{5, 8}, Nine, Tokuninai}},
    {u"mTyottoiya",  {{5, 8}, Nine, Tyottoiya, Syaberi1}},
};

constexpr ReplyItem Television[] = {
    {u"mNews",    {{7, 8}, Eleven, News}},
    {u"mSuports", {{5, 8}, Eleven, Suports}},
    {u"mAnime",   {{6, 8}, Eleven, Anime}},
    {u"mMovie",   {{8, 9}, Eleven, Movie}},
    {u"mEtc",     {{8, 9}, Six, Etc}},
    {u"mmAnime",  {{8, 9}, Eleven, RecordedAnime}},
    {u"mmMovie",  {{3, 5}, Eleven, Dvd}},
    {u"mAdult",   {{3, 5}, Eleven, Adult}},
    {u"mmEtc",    {{8, 9}, Six, Etc}},
};
// clang-format on

} // namespace

std::span<const ReplyItem> praiseWeatherItems() { return PraiseWeather; }
std::span<const ReplyItem> conditionEventItems() { return ConditionEvent; }
std::span<const ReplyItem> televisionItems() { return Television; }

} // namespace dialogue
