/*
 * Defines the constant tables behind the greeting items mYaa, mAnosaa and mMirune: their line
 * rows, the hour rows that their amend rows use, the voices of their reading interruptions, and
 * the items that tie these together. Each ReplyItem names its rows, how they are drawn, and
 * logRefusedGreeting as its last step. Each GreetingItem then pairs one ReplyItem with its reading
 * rows, a caption member of core::Globals and a member of TopicAnswered. Everything is constexpr
 * with static storage, and the accessors at the end hand out spans over these arrays.
 */
#include "dialogue/main/GreetingItemTable.h"

#include "dialogue/Stage.h"
#include "stage/ReadingInterruption.h"
#include "stage/ReplyNames.h"

#include <array>

namespace dialogue {
namespace {

using namespace names;

// Her greetings. The key is the first draw, the sub (where there is one) the second: for
// "やあ！" and "あのさあ・・・" the sub is the set of lines, each set with its own face. The
// rows without a line of their own are the hour rows, which mealRow and dayRow fill in.

// clang-format off
constexpr ReplyRow Yaa[] = {
    // set 0
    {.key = 0, .sub = 0, .face = Nikottosuru, .line = u"あ・・・いつも使ってくれてありがとうございます", .voice = KoeArigatou, .kind = kind::Talk1},
    {.key = 1, .sub = 0, .face = Nikottosuru, .line = u"こんにちは！今日の調子はどうですか？", .voice = KoeKonnichiwa, .kind = kind::mTyousi},
    {.key = 2, .sub = 0, .face = Nikottosuru, .line = u"くすくす・・・また会いましたね  今日はどんな出来事がありました？", .voice = KoeAha, .kind = kind::mDekigoto},
    {.key = 3, .sub = 0, .face = Nikottosuru, .line = u"・・・どうも  そういえば　今日は何かテレビとか観ました？", .voice = KoeNee, .kind = kind::mMiru},
    {.key = 4, .sub = 0, .face = Nikottosuru, .line = u"はいはいはいはーーーーーいっ！", .kind = kind::Talk4},
    {.key = 5, .sub = 0, .face = Nikottosuru, .line = u"はーい！ {name}今日の天気はどうでしたか？", .voice = KoeHai, .kind = kind::mTenki},
    {.key = 6, .sub = 0, .face = Nikottosuru, .line = u" はい！{name}どうしたんですか？", .voice = KoeHai, .kind = kind::Talk4},
    {.key = 7, .sub = 0, .face = Nikottosuru, .line = u"あの・・・ですね・・ {name}そういえば、私ってどんな女の子に見えます？", .voice = KoeNee, .kind = kind::Talk10},
    {.key = 8, .sub = 0, .face = Nikottosuru, .line = u"はいよっ！ {name}ここん所の調子はいいんですか？", .voice = KoeHai, .kind = kind::Talk12},
    {.key = 9, .sub = 0, .face = Nikottosuru, .line = u"くすくす、今日の体調はいいですか？ {name}", .voice = KoeAha, .kind = kind::Talk14},
    {.key = 10, .sub = 0, .face = Nikottosuru, .amend = mealRow},
    {.key = 11, .sub = 0, .face = Nikottosuru, .amend = dayRow},
    // set 1
    {.key = 0, .sub = 1, .face = Kamiwokakiageru, .line = u"あ・・・いつも使ってくれてありがとうございます", .kind = kind::Talk1},
    {.key = 1, .sub = 1, .face = Kamiwokakiageru, .line = u"こんにちは！今日の天気はどうでした？", .voice = KoeKonnichiwa, .kind = kind::mTenki},
    {.key = 2, .sub = 1, .face = Kamiwokakiageru, .line = u"くすくす・・・また会いましたね　今日の調子はどうですか？{name}", .voice = KoeKusukusu, .kind = kind::mTyousi},
    {.key = 3, .sub = 1, .face = Kamiwokakiageru, .line = u"・・・どうも  今日は何か面白いの見ました？", .kind = kind::mMiru},
    {.key = 4, .sub = 1, .face = Kamiwokakiageru, .line = u"あっ・・はい　なんでしょうか？", .voice = KoeHai, .kind = kind::Talk4},
    {.key = 5, .sub = 1, .face = Kamiwokakiageru, .line = u"はーい！こんにちは  今日はどんな出来事がありました{name}？", .voice = KoeHai, .kind = kind::mDekigoto},
    {.key = 6, .sub = 1, .face = Kamiwokakiageru, .line = u" えっと・・・どうしたの？{name}", .voice = KoeHai, .kind = kind::Talk4},
    {.key = 7, .sub = 1, .face = Kamiwokakiageru, .line = u"あの・・・その・・ {name}私って、どんな女の子に見えます？", .voice = KoeNee, .kind = kind::Talk10},
    {.key = 8, .sub = 1, .face = Kamiwokakiageru, .line = u" そういえば最近、勉強やお仕事の方の進み具合はいいんですか？{name}", .voice = KoeHai, .kind = kind::Talk12},
    {.key = 9, .sub = 1, .face = Kamiwokakiageru, .line = u"くすっ、今日も元気にがんばってますか？{name}", .voice = KoeAha, .kind = kind::Talk14},
    {.key = 10, .sub = 1, .face = Kamiwokakiageru, .amend = mealRow},
    {.key = 11, .sub = 1, .face = Kamiwokakiageru, .amend = dayRow},
    // set 2
    {.key = 0, .sub = 2, .face = Syaberi1, .line = u"えーと、いつもお世話になってます  今日の天気はどうでしたか？", .kind = kind::mTenki},
    {.key = 1, .sub = 2, .face = Syaberi1, .line = u"はーい　わからない事があったらヘルプを見て下さいね 　", .voice = KoeHai, .kind = kind::Talk4},
    {.key = 2, .sub = 2, .face = Syaberi1, .line = u"こんにちは　{name}　今日はどんなことがありました？", .voice = KoeKonnichiwa, .kind = kind::mDekigoto},
    {.key = 3, .sub = 2, .face = Syaberi1, .line = u"べるもりね・みるねちゃんをいつも使ってくれてありがとうございます", .voice = KoeArigatou, .kind = kind::mHomeru},
    {.key = 4, .sub = 2, .face = Syaberi1, .line = u"今日もひととき　一緒にいましょ！今日の調子はどうでした　{name}？", .kind = kind::mTyousi},
    {.key = 5, .sub = 2, .face = Syaberi1, .line = u"あれ？　さっきも挨拶しませんでした？・・・", .kind = Same},
    {.key = 6, .sub = 2, .face = Syaberi1, .line = u" えっと・・・どうしたの？{name}", .voice = KoeHai, .kind = kind::Talk4},
    {.key = 7, .sub = 2, .face = Syaberi1, .line = u"ねえ・・・ {name}私って、どんな女の子に見えるか教えてくれませんか？", .voice = KoeNee, .kind = kind::Talk10},
    {.key = 8, .sub = 2, .face = Syaberi1, .line = u" 最近、勉強やお仕事の方の進み具合は順調？{name}", .voice = KoeHai, .kind = kind::Talk12},
    {.key = 9, .sub = 2, .face = Syaberi1, .line = u"やっほーーー{name}・・・・生きてますかーーー？", .voice = KoeAha, .kind = kind::Talk14},
    {.key = 10, .sub = 2, .face = Syaberi1, .amend = mealRow},
    {.key = 11, .sub = 2, .face = Syaberi1, .amend = dayRow},
};

// Two sets of twelve, drawn as 12 then 2 by Replies[1]; for example, draws 4 and 1 give the row
// with key 4, sub 1. Only set 1's key 2 sets a story (15); every other row leaves story at its
// default. Keys 10 and 11 in both sets have no line, only an amend, so 2 first draws in 12 reach
// the hour rows.
constexpr ReplyRow Anosaa[] = {
    // set 0
    {.key = 0, .sub = 0, .face = Nikottosuru, .line = u"どうしたんですか？", .kind = kind::mHomeru},
    {.key = 1, .sub = 0, .face = Nikottosuru, .line = u"え？なんですか？頼みごとでもあるんですか　{name}？何でも言って下さいね！", .kind = kind::mTanomu},
    {.key = 2, .sub = 0, .face = Nikottosuru, .line = u"はいよっ！今日の調子はどうですか？", .kind = kind::mTyousi},
    {.key = 3, .sub = 0, .face = Nikottosuru, .line = u"あ・・・・？　そういえば今日面白い番組何か見ました？", .kind = kind::mMiru},
    {.key = 4, .sub = 0, .face = Nikottosuru, .line = u"なんでしょうか？", .kind = kind::Talk1},
    {.key = 5, .sub = 0, .face = Nikottosuru, .line = u"はい？あっ　そういえば今日の天気はどうでした？", .kind = kind::mTenki},
    {.key = 6, .sub = 0, .face = Nikottosuru, .line = u" えっと・・・どうしたの？{name}", .voice = KoeHai, .kind = kind::Talk4},
    {.key = 7, .sub = 0, .face = Nikottosuru, .line = u"あの・・・その・・ {name}私って、どんな女の子に見えます？", .voice = KoeNee, .kind = kind::Talk10},
    {.key = 8, .sub = 0, .face = Nikottosuru, .line = u"勉強、お仕事は、はかどってます？{name}", .kind = kind::Talk12},
    {.key = 9, .sub = 0, .face = Nikottosuru, .line = u"ふふふ・・・今日の体調はﾍﾞｽﾄｺﾝﾃﾞｨｼｮﾝですか？{name}", .voice = KoeAha, .kind = kind::Talk14},
    {.key = 10, .sub = 0, .face = Nikottosuru, .amend = mealRow},
    {.key = 11, .sub = 0, .face = Nikottosuru, .amend = dayRow},
    // set 1
    {.key = 0, .sub = 1, .face = Kamiwokakiageru, .line = u"あら・・そういえば今日の調子はどうでした？  ", .kind = kind::mTyousi},
    {.key = 1, .sub = 1, .face = Kamiwokakiageru, .line = u"あ・・・そういえば今日は、テレビとかビデオ見ました？", .kind = kind::mMiru},
    {.key = 2, .sub = 1, .face = Kamiwokakiageru, .line = u"もしかしてもしかすると、運気を上げるオマジナイしてほしいんですか？", .kind = kind::mUnb, .story = 15},
    {.key = 3, .sub = 1, .face = Kamiwokakiageru, .line = u"　・・・・心配事でもあるんですか{name}？", .kind = kind::mHenzi1},
    {.key = 4, .sub = 1, .face = Kamiwokakiageru, .line = u"あっ　何か言いたそう・・・", .kind = kind::Talk1},
    {.key = 5, .sub = 1, .face = Kamiwokakiageru, .line = u"はい？何か頼みごとでもあるんですか？", .kind = kind::mTanomu},
    {.key = 6, .sub = 1, .face = Kamiwokakiageru, .line = u" えっと・・・どうしたの？{name}", .voice = KoeHai, .kind = kind::Talk1},
    {.key = 7, .sub = 1, .face = Kamiwokakiageru, .line = u" {name}・・・私って、どんな女の子に見えます？", .voice = KoeNee, .kind = kind::Talk10},
    {.key = 8, .sub = 1, .face = Kamiwokakiageru, .line = u"勉強、お仕事は、はかどってます？{name}", .kind = kind::Talk12},
    {.key = 9, .sub = 1, .face = Kamiwokakiageru, .line = u"ふふふ・・・今日の体調はﾍﾞｽﾄｺﾝﾃﾞｨｼｮﾝですか？{name}", .voice = KoeAha, .kind = kind::Talk14},
    {.key = 10, .sub = 1, .face = Kamiwokakiageru, .amend = mealRow},
    {.key = 11, .sub = 1, .face = Kamiwokakiageru, .amend = dayRow},
};

// A single draw of 10 picks the key directly; no row has a sub, and all rows share one face. Keys
// 6 and 9 amend with dayRow and keys 7 and 8 with mealRow, so 4 draws in 10 end on an hour row
// instead of a line from this table.
constexpr ReplyRow Mirune[] = {
    {.key = 0, .face = Nikottosuru, .line = u"あ・・はい　はい・・・そういえば今日の調子はどうでした？", .kind = kind::mTyousi},
    {.key = 1, .face = Nikottosuru, .line = u"・・・こんにちは！今日は面白い番組やってました？", .voice = KoeKonnichiwa, .kind = kind::mMiru},
    {.key = 2, .face = Nikottosuru, .line = u"あら　どうしたんですか？{name}", .kind = kind::mHomeru},
    {.key = 3, .face = Nikottosuru, .line = u"はーーーーい  今日の天気はどうでした？", .voice = KoeHai, .kind = kind::mTenki},
    {.key = 4, .face = Nikottosuru, .line = u"どうも！今日はどんな出来事がありました？", .kind = kind::mDekigoto},
    {.key = 5, .face = Nikottosuru, .line = u"そういえば、今日の体調はどうですか？{name}", .kind = kind::Talk14},
    {.key = 6, .face = Nikottosuru, .amend = dayRow},
    {.key = 7, .face = Nikottosuru, .amend = mealRow},
    {.key = 8, .face = Nikottosuru, .amend = mealRow},
    {.key = 9, .face = Nikottosuru, .amend = dayRow},
};

// When a choice finds her reading she closes the book with one of the shared interruption
// lines; the three items differ only in the voices.
constexpr auto YaaReading = ReadingInterruptionRows;
// The six voices go with the shared interruption lines in order; NoVoice leaves that line
// unvoiced. YaaReading uses the shared rows as they are.
constexpr auto AnosaaReading = readingRows({NoVoice, KoeHai, NoVoice, KoeHai, KoeOmatase, KoeHai});
// Differs from AnosaaReading only in the second voice: NoVoice instead of KoeHai.
constexpr auto MiruneReading = readingRows({NoVoice, NoVoice, NoVoice, KoeHai, KoeOmatase, KoeHai});

// The hour rows. Before five she asks why the user is still up, whichever row was drawn.
constexpr ReplyRow MealRows[] = {
    {.key = 0, .line = u"どうしたんですか？眠れませんか？ {name}", .kind = kind::Talk7},
    {.key = 5, .line = u"ふふふ・・・今日の朝食は何でした？？ {name}", .kind = kind::Talk9},
    {.key = 12, .line = u"そういえば、昼食は何か食べたんですか？ {name}", .kind = kind::Talk13},
    {.key = 17, .line = u"あーーっと、そういえば、夕食は何か食べたんですか？ {name}", .kind = kind::Talk18},
};

// Keyed like MealRows by 0, 5, 12 and 17. The key-0 row has the same line and kind as in MealRows,
// so before five the question is the same whichever hour table the amend uses. Keys 12 and 17 both
// lead on to kind Talk16.
constexpr ReplyRow DayRows[] = {
    {.key = 0, .line = u"どうしたんですか？眠れませんか？ {name}", .kind = kind::Talk7},
    {.key = 5, .line = u"今日の予定は決まりました？ {name}", .kind = kind::Talk8},
    {.key = 12, .line = u"今日はどんな事ありました？ 　聞きたいな・・・{name}", .kind = kind::Talk16},
    {.key = 17, .line = u"今日はどんな事ありました？ 　聞きたいな・・・ {name}", .kind = kind::Talk16},
};

// clang-format on

// The choice has already set the balloon counters, on every path.
constexpr Counters AlreadySet{};

// The selector is written by position as pick, n, m. mYaa's TwoDraws of 12 then 3 covers keys
// 0..11 and subs 0..2, which are exactly the 36 rows of Yaa. mAnosaa's 12 then 2 covers Anosaa's
// 24 rows, and mMirune's single Draw of 10 covers keys 0..9. Resizing a table or changing its
// number of sets means changing its selector to match.
constexpr ReplyItem Replies[] = {
    {OnVelmorine,
     u"mYaa",
     {.counters = AlreadySet, .selector = {Pick::TwoDraws, 12, 3}, .rows = Yaa, .last = logRefusedGreeting}},
    {OnVelmorine,
     u"mAnosaa",
     {.counters = AlreadySet, .selector = {Pick::TwoDraws, 12, 2}, .rows = Anosaa, .last = logRefusedGreeting}},
    {OnVelmorine,
     u"mMirune",
     {.counters = AlreadySet, .selector = {Pick::Draw, 10}, .rows = Mirune, .last = logRefusedGreeting}},
};

// Items takes Replies by index, so the two arrays must stay in the same order. Entry 0 ties mYaa
// to YaaReading, YaaCaption and YaaTopicAnswered, and so on for the other two. The last two fields
// are pointers to members, applied to whatever Globals and TopicAnswered object the caller holds.
constexpr GreetingItem Items[] = {
    {Replies[0], YaaReading, &core::Globals::YaaCaption, &TopicAnswered::YaaTopicAnswered},
    {Replies[1], AnosaaReading, &core::Globals::AnosaaCaption, &TopicAnswered::AnosaaTopicAnswered},
    {Replies[2], MiruneReading, &core::Globals::MiruneCaption, &TopicAnswered::MiruneTopicAnswered},
};

} // namespace

const char16_t KnownWordWithoutReply[] = u"一度は聞いたことがある言葉なんですが、良く分かりません・・・";

// Each accessor returns a span over a static array, so the view stays valid for the whole run.
// mealRows and dayRows expose the hour tables that the amend rows draw from.
std::span<const GreetingItem> greetingItems() { return Items; }
std::span<const ReplyItem> greetingReplies() { return Replies; }
std::span<const ReplyRow> mealRows() { return MealRows; }
std::span<const ReplyRow> dayRows() { return DayRows; }

} // namespace dialogue
