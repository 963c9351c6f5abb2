#include "dialogue/main/GreetingItemTable.h"

#include "dialogue/ReadingInterruption.h"
#include "dialogue/ReplyNames.h"

#include <array>

namespace dialogue {
namespace {

using namespace names;

// Her greetings. The key is the first draw, the sub (where there is one) the second: for
// "やあ！" and "あのさあ・・・" the sub is the set of lines, each set with its own face. The
// rows without a line of their own are the hour rows, which MealRow and DayRow fill in.

// clang-format off
constexpr ReplyRow Yaa[] = {
    // set 0
    {.key = 0, .sub = 0, .face = Nikottosuru, .line = u"あ・・・いつも使ってくれてありがとうございます", .voice = KoeArigatou, .kind = 101},
    {.key = 1, .sub = 0, .face = Nikottosuru, .line = u"こんにちは！今日の調子はどうですか？", .voice = KoeKonnichiwa, .kind = 55},
    {.key = 2, .sub = 0, .face = Nikottosuru, .line = u"くすくす・・・また会いましたね  今日はどんな出来事がありました？", .voice = KoeAha, .kind = 56},
    {.key = 3, .sub = 0, .face = Nikottosuru, .line = u"・・・どうも  そういえば　今日は何かテレビとか観ました？", .voice = KoeNee, .kind = 52},
    {.key = 4, .sub = 0, .face = Nikottosuru, .line = u"はいはいはいはーーーーーいっ！", .kind = 104},
    {.key = 5, .sub = 0, .face = Nikottosuru, .line = u"はーい！ ", .afterName = u"今日の天気はどうでしたか？", .voice = KoeHai, .kind = 54},
    {.key = 6, .sub = 0, .face = Nikottosuru, .line = u" はい！", .afterName = u"どうしたんですか？", .voice = KoeHai, .kind = 104},
    {.key = 7, .sub = 0, .face = Nikottosuru, .line = u"あの・・・ですね・・ ", .afterName = u"そういえば、私ってどんな女の子に見えます？", .voice = KoeNee, .kind = 110},
    {.key = 8, .sub = 0, .face = Nikottosuru, .line = u"はいよっ！ ", .afterName = u"ここん所の調子はいいんですか？", .voice = KoeHai, .kind = 112},
    {.key = 9, .sub = 0, .face = Nikottosuru, .line = u"くすくす、今日の体調はいいですか？ ", .afterName = u"", .voice = KoeAha, .kind = 114},
    {.key = 10, .sub = 0, .face = Nikottosuru, .amend = MealRow},
    {.key = 11, .sub = 0, .face = Nikottosuru, .amend = DayRow},
    // set 1
    {.key = 0, .sub = 1, .face = Kamiwokakiageru, .line = u"あ・・・いつも使ってくれてありがとうございます", .kind = 101},
    {.key = 1, .sub = 1, .face = Kamiwokakiageru, .line = u"こんにちは！今日の天気はどうでした？", .voice = KoeKonnichiwa, .kind = 54},
    {.key = 2, .sub = 1, .face = Kamiwokakiageru, .line = u"くすくす・・・また会いましたね　今日の調子はどうですか？", .afterName = u"", .voice = KoeKusukusu, .kind = 55},
    {.key = 3, .sub = 1, .face = Kamiwokakiageru, .line = u"・・・どうも  今日は何か面白いの見ました？", .kind = 52},
    {.key = 4, .sub = 1, .face = Kamiwokakiageru, .line = u"あっ・・はい　なんでしょうか？", .voice = KoeHai, .kind = 104},
    {.key = 5, .sub = 1, .face = Kamiwokakiageru, .line = u"はーい！こんにちは  今日はどんな出来事がありました", .afterName = u"？", .voice = KoeHai, .kind = 56},
    {.key = 6, .sub = 1, .face = Kamiwokakiageru, .line = u" えっと・・・どうしたの？", .afterName = u"", .voice = KoeHai, .kind = 104},
    {.key = 7, .sub = 1, .face = Kamiwokakiageru, .line = u"あの・・・その・・ ", .afterName = u"私って、どんな女の子に見えます？", .voice = KoeNee, .kind = 110},
    {.key = 8, .sub = 1, .face = Kamiwokakiageru, .line = u" そういえば最近、勉強やお仕事の方の進み具合はいいんですか？", .afterName = u"", .voice = KoeHai, .kind = 112},
    {.key = 9, .sub = 1, .face = Kamiwokakiageru, .line = u"くすっ、今日も元気にがんばってますか？", .afterName = u"", .voice = KoeAha, .kind = 114},
    {.key = 10, .sub = 1, .face = Kamiwokakiageru, .amend = MealRow},
    {.key = 11, .sub = 1, .face = Kamiwokakiageru, .amend = DayRow},
    // set 2
    {.key = 0, .sub = 2, .face = Syaberi1, .line = u"えーと、いつもお世話になってます  今日の天気はどうでしたか？", .kind = 54},
    {.key = 1, .sub = 2, .face = Syaberi1, .line = u"はーい　わからない事があったらヘルプを見て下さいね 　", .voice = KoeHai, .kind = 104},
    {.key = 2, .sub = 2, .face = Syaberi1, .line = u"こんにちは　", .afterName = u"　今日はどんなことがありました？", .voice = KoeKonnichiwa, .kind = 56},
    {.key = 3, .sub = 2, .face = Syaberi1, .line = u"べるもりね・みるねちゃんをいつも使ってくれてありがとうございます", .voice = KoeArigatou, .kind = 51},
    {.key = 4, .sub = 2, .face = Syaberi1, .line = u"今日もひととき　一緒にいましょ！今日の調子はどうでした　", .afterName = u"？", .kind = 55},
    {.key = 5, .sub = 2, .face = Syaberi1, .line = u"あれ？　さっきも挨拶しませんでした？・・・", .kind = Same},
    {.key = 6, .sub = 2, .face = Syaberi1, .line = u" えっと・・・どうしたの？", .afterName = u"", .voice = KoeHai, .kind = 104},
    {.key = 7, .sub = 2, .face = Syaberi1, .line = u"ねえ・・・ ", .afterName = u"私って、どんな女の子に見えるか教えてくれませんか？", .voice = KoeNee, .kind = 110},
    {.key = 8, .sub = 2, .face = Syaberi1, .line = u" 最近、勉強やお仕事の方の進み具合は順調？", .afterName = u"", .voice = KoeHai, .kind = 112},
    {.key = 9, .sub = 2, .face = Syaberi1, .line = u"やっほーーー", .afterName = u"・・・・生きてますかーーー？", .voice = KoeAha, .kind = 114},
    {.key = 10, .sub = 2, .face = Syaberi1, .amend = MealRow},
    {.key = 11, .sub = 2, .face = Syaberi1, .amend = DayRow},
};

constexpr ReplyRow Anosaa[] = {
    // set 0
    {.key = 0, .sub = 0, .face = Nikottosuru, .line = u"どうしたんですか？", .kind = 51},
    {.key = 1, .sub = 0, .face = Nikottosuru, .line = u"え？なんですか？頼みごとでもあるんですか　", .afterName = u"？何でも言って下さいね！", .kind = 3},
    {.key = 2, .sub = 0, .face = Nikottosuru, .line = u"はいよっ！今日の調子はどうですか？", .kind = 55},
    {.key = 3, .sub = 0, .face = Nikottosuru, .line = u"あ・・・・？　そういえば今日面白い番組何か見ました？", .kind = 52},
    {.key = 4, .sub = 0, .face = Nikottosuru, .line = u"なんでしょうか？", .kind = 101},
    {.key = 5, .sub = 0, .face = Nikottosuru, .line = u"はい？あっ　そういえば今日の天気はどうでした？", .kind = 54},
    {.key = 6, .sub = 0, .face = Nikottosuru, .line = u" えっと・・・どうしたの？", .afterName = u"", .voice = KoeHai, .kind = 104},
    {.key = 7, .sub = 0, .face = Nikottosuru, .line = u"あの・・・その・・ ", .afterName = u"私って、どんな女の子に見えます？", .voice = KoeNee, .kind = 110},
    {.key = 8, .sub = 0, .face = Nikottosuru, .line = u"勉強、お仕事は、はかどってます？", .afterName = u"", .kind = 112},
    {.key = 9, .sub = 0, .face = Nikottosuru, .line = u"ふふふ・・・今日の体調はﾍﾞｽﾄｺﾝﾃﾞｨｼｮﾝですか？", .afterName = u"", .voice = KoeAha, .kind = 114},
    {.key = 10, .sub = 0, .face = Nikottosuru, .amend = MealRow},
    {.key = 11, .sub = 0, .face = Nikottosuru, .amend = DayRow},
    // set 1
    {.key = 0, .sub = 1, .face = Kamiwokakiageru, .line = u"あら・・そういえば今日の調子はどうでした？  ", .kind = 55},
    {.key = 1, .sub = 1, .face = Kamiwokakiageru, .line = u"あ・・・そういえば今日は、テレビとかビデオ見ました？", .kind = 52},
    {.key = 2, .sub = 1, .face = Kamiwokakiageru, .line = u"もしかしてもしかすると、運気を上げるオマジナイしてほしいんですか？", .kind = 63, .topic = 15},
    {.key = 3, .sub = 1, .face = Kamiwokakiageru, .line = u"　・・・・心配事でもあるんですか", .afterName = u"？", .kind = 53},
    {.key = 4, .sub = 1, .face = Kamiwokakiageru, .line = u"あっ　何か言いたそう・・・", .kind = 101},
    {.key = 5, .sub = 1, .face = Kamiwokakiageru, .line = u"はい？何か頼みごとでもあるんですか？", .kind = 3},
    {.key = 6, .sub = 1, .face = Kamiwokakiageru, .line = u" えっと・・・どうしたの？", .afterName = u"", .voice = KoeHai, .kind = 101},
    {.key = 7, .sub = 1, .face = Kamiwokakiageru, .line = u" ", .afterName = u"・・・私って、どんな女の子に見えます？", .voice = KoeNee, .kind = 110},
    {.key = 8, .sub = 1, .face = Kamiwokakiageru, .line = u"勉強、お仕事は、はかどってます？", .afterName = u"", .kind = 112},
    {.key = 9, .sub = 1, .face = Kamiwokakiageru, .line = u"ふふふ・・・今日の体調はﾍﾞｽﾄｺﾝﾃﾞｨｼｮﾝですか？", .afterName = u"", .voice = KoeAha, .kind = 114},
    {.key = 10, .sub = 1, .face = Kamiwokakiageru, .amend = MealRow},
    {.key = 11, .sub = 1, .face = Kamiwokakiageru, .amend = DayRow},
};

constexpr ReplyRow Mirune[] = {
    {.key = 0, .face = Nikottosuru, .line = u"あ・・はい　はい・・・そういえば今日の調子はどうでした？", .kind = 55},
    {.key = 1, .face = Nikottosuru, .line = u"・・・こんにちは！今日は面白い番組やってました？", .voice = KoeKonnichiwa, .kind = 52},
    {.key = 2, .face = Nikottosuru, .line = u"あら　どうしたんですか？", .afterName = u"", .kind = 51},
    {.key = 3, .face = Nikottosuru, .line = u"はーーーーい  今日の天気はどうでした？", .voice = KoeHai, .kind = 54},
    {.key = 4, .face = Nikottosuru, .line = u"どうも！今日はどんな出来事がありました？", .kind = 56},
    {.key = 5, .face = Nikottosuru, .line = u"そういえば、今日の体調はどうですか？", .afterName = u"", .kind = 114},
    {.key = 6, .face = Nikottosuru, .amend = DayRow},
    {.key = 7, .face = Nikottosuru, .amend = MealRow},
    {.key = 8, .face = Nikottosuru, .amend = MealRow},
    {.key = 9, .face = Nikottosuru, .amend = DayRow},
};

// When a choice finds her reading she closes the book with one of the shared interruption
// lines; the three items differ only in the voices.
constexpr std::array<ReplyRow, 6> readingRows(const std::array<Voice, 6>& voices) {
    std::array<ReplyRow, 6> rows{};
    for (int k = 0; k < 6; ++k) {
        const dialogue::InterruptionText& t = dialogue::ReadingInterruptions[k];
        rows[static_cast<size_t>(k)] = {.key = k, .line = t.line, .afterName = t.afterName, .voice = voices[static_cast<size_t>(k)]};
    }
    return rows;
}

constexpr auto YaaReading = readingRows({nullptr, KoeHai, nullptr, KoeHai, KoeOmatase, nullptr});
constexpr auto AnosaaReading = readingRows({nullptr, KoeHai, nullptr, KoeHai, KoeOmatase, KoeHai});
constexpr auto MiruneReading = readingRows({nullptr, nullptr, nullptr, KoeHai, KoeOmatase, KoeHai});

// The hour rows. Before five she asks why the user is still up, whichever row was drawn.
constexpr ReplyRow MealRows[] = {
    {.key = 0, .line = u"どうしたんですか？眠れませんか？ ", .afterName = u"", .kind = 107},
    {.key = 5, .line = u"ふふふ・・・今日の朝食は何でした？？ ", .afterName = u"", .kind = 109},
    {.key = 12, .line = u"そういえば、昼食は何か食べたんですか？ ", .afterName = u"", .kind = 113},
    {.key = 17, .line = u"あーーっと、そういえば、夕食は何か食べたんですか？ ", .afterName = u"", .kind = 118},
};

constexpr ReplyRow DayRows[] = {
    {.key = 0, .line = u"どうしたんですか？眠れませんか？ ", .afterName = u"", .kind = 107},
    {.key = 5, .line = u"今日の予定は決まりました？ ", .afterName = u"", .kind = 108},
    {.key = 12, .line = u"今日はどんな事ありました？ 　聞きたいな・・・", .afterName = u"", .kind = 116},
    {.key = 17, .line = u"今日はどんな事ありました？ 　聞きたいな・・・ ", .afterName = u"", .kind = 116},
};

// clang-format on

// The choice has already set the balloon counters, on every path.
constexpr Counters AlreadySet{};

constexpr ReplyItem Replies[] = {
    {u"mYaa", {.counters = AlreadySet, .selector = {Pick::TwoDraws, 12, 3}, .rows = Yaa, .last = LogRefusedGreeting}},
    {u"mAnosaa",
     {.counters = AlreadySet, .selector = {Pick::TwoDraws, 12, 2}, .rows = Anosaa, .last = LogRefusedGreeting}},
    {u"mMirune", {.counters = AlreadySet, .selector = {Pick::Draw, 10}, .rows = Mirune, .last = LogRefusedGreeting}},
};

constexpr GreetingItem Items[] = {
    {Replies[0], YaaReading, &core::Globals::YaaCaption, &TopicAnswered::YaaTopicAnswered},
    {Replies[1], AnosaaReading, &core::Globals::AnosaaCaption, &TopicAnswered::AnosaaTopicAnswered},
    {Replies[2], MiruneReading, &core::Globals::MiruneCaption, &TopicAnswered::MiruneTopicAnswered},
};

} // namespace

const char16_t KnownWordWithoutReply[] = u"一度は聞いたことがある言葉なんですが、良く分かりません・・・";

std::span<const GreetingItem> greetingItems() { return Items; }
std::span<const ReplyItem> greetingReplies() { return Replies; }
std::span<const ReplyRow> mealRows() { return MealRows; }
std::span<const ReplyRow> dayRows() { return DayRows; }

} // namespace dialogue
