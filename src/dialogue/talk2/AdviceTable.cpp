/*
 * Builds the advice talk of the Talk2 form: a menu item whose drawn reply asks for a theme, five
 * theme items that share one silent turn, and the timed steps that speak each theme's lines.
 * Monologues ties each theme's menu name to its step timer, its pause list and the AdviceCounts
 * member holding its progress. Steps gives each of those timers a turn whose row is chosen from
 * that member. The three tables are matched only by their texts and member pointers, so a new
 * theme needs a matching entry in all three.
 */
#include "dialogue/talk2/Talk2Tables.h"

#include "dialogue/Stage.h"
#include "stage/ReplyNames.h"

namespace dialogue {
namespace {

using namespace names;

// Advice: she offers the themes, and a theme is a monologue of paced lines. Each line but the
// last keeps the busy-talking item on offer.

// clang-format off
constexpr ReplyRow Offer[] = {
    {.key = 0, .face = Nikottosuru, .line = u"あはっ、私でよければ相談にのりますよ！どんなお話しですか？", .voice = KoeAha, .kind = kind::Talk45},
    {.key = 1, .face = Nikottosuru, .line = u"はい、アドバイスですね！どんな事について聞きたいですか？", .voice = KoeHai, .kind = kind::Talk45},
    {.key = 2, .face = Kamiwokakiageru, .line = u"分かりました！みるねにお任せください・・・で、何についてのお話しです？", .voice = KoeWakattawa, .kind = kind::Talk45},
    {.key = 3, .face = Nikottosuru2, .line = u"分かりました☆　どんなテーマでお話ししましょうか？", .voice = KoeWakattawa, .kind = kind::Talk45},
    {.key = 4, .face = Metenninaru, .line = u"う、うん・・・私でお役に立てるか分かりませんけど・・・何についてですか？", .voice = KoeUn, .kind = kind::Talk45},
    {.key = 5, .face = Syaberi1, .line = u"はーい、何でも聞いてくださいね！どのお話しにしましょう？", .voice = KoeHai, .kind = kind::Talk45},
};

// Keys run 0 to 4 in speaking order. The step turn picks its row by a state value instead of a
// draw, so each key must stay unique.
constexpr ReplyRow Worries[] = {
    {.key = 0, .face = Syaberi1, .line = u"えーと、そうですね・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・", .kind = kind::Talk46},
    {.key = 1, .face = Ureiwo, .line = u"誰だって、悩みのひとつやふたつは持っているものですよね・・・", .kind = kind::Talk46},
    {.key = 2, .face = Nikottosuru, .line = u"実は私も、色んな事で悩んでるんですよ（＾＾；", .kind = kind::Talk46},
    {.key = 3, .face = Syaberi1, .line = u"悩んでも解決するとは限らないけど・・・私、いつも心がけている事がひとつあるんです", .kind = kind::Talk46},
    {.key = 4, .face = Nikottosuru2, .line = u"それはね、どうせ悩むなら、前向きに悩む事！　ですよ☆", .voice = KoeAha, .kind = kind::mOhanasi},
};
// Four entries for five lines. Every pause list here has one entry fewer than its monologue has
// rows, and each theme keeps its own list.
constexpr int WorriesPauses[] = {5000, 5000, 4000, 6000};

// Effort has six rows, so EffortPauses needs five entries. A row added here needs a pause added
// there as well.
constexpr ReplyRow Effort[] = {
    {.key = 0, .face = Kamiwokakiageru, .line = u"う～ん、努力ですか・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・", .kind = kind::Talk46},
    {.key = 1, .face = Syaberi1, .line = u"がんばったからって、努力が全部報われるとは限らないですよね", .kind = kind::Talk46},
    {.key = 2, .face = Nikottosuru, .line = u"でも、やってみて初めて分かる事って、たくさんあると思うんです", .kind = kind::Talk46},
    {.key = 3, .face = Nikottosuru2, .line = u"やるって決めたら、もう失うものなんて何もありません！　あとはやってみるだけです", .kind = kind::Talk46},
    {.key = 4, .face = Syaberi1, .line = u"そんな時のために、がんばれるおまじないを教えてあげますね", .kind = kind::Talk46},
    {.key = 5, .face = Nikottosuru, .line = u"それは・・・＜がんばれ自分＞　です！", .kind = kind::mOhanasi},
};
constexpr int EffortPauses[] = {5000, 4000, 4000, 6000, 5500};

constexpr ReplyRow Failure[] = {
    {.key = 0, .face = Syaberi1, .line = u"何か失敗しちゃったんですか？・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・", .kind = kind::Talk46},
    {.key = 1, .face = Nikottosuru2, .line = u"失敗は成功のもと、っていいますよね", .kind = kind::Talk46},
    {.key = 2, .face = Nikottosuru, .line = u"失敗しても、そこから何かを学べば、それは立派な教訓になるんです", .kind = kind::Talk46},
    {.key = 3, .face = Syaberi1, .line = u"そうしたら、その失敗はもう失敗なんかじゃなくなりますよね", .kind = kind::Talk46},
    {.key = 4, .face = Nikottosuru, .line = u"だから今、その手にはもう成功の種がちゃんとあるんですよ！", .kind = kind::mOhanasi},
};
constexpr int FailurePauses[] = {5000, 4000, 4000, 6000};

constexpr ReplyRow Loneliness[] = {
    {.key = 0, .face = Syaberi1, .line = u"孤独、ですか・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・", .kind = kind::Talk46},
    {.key = 1, .face = Kamiwokakiageru, .line = u"目の前に誰もいないからって、ひとりぼっちって訳じゃないと思うんです", .kind = kind::Talk46},
    {.key = 2, .face = Nikottosuru, .line = u"人はみんな、どこかで誰かと、何かの糸でつながっているんですよ", .kind = kind::Talk46},
    {.key = 3, .face = Syaberi1, .line = u"だから、決してひとりなんかじゃないんです！私だって、ここにいますからね", .kind = kind::mOhanasi},
};
constexpr int LonelinessPauses[] = {5000, 4500, 5000};

// The longest theme, with eight rows keyed 0 to 7. It takes the most steps before the closing
// mOhanasi row is reached.
constexpr ReplyRow DislikingOneself[] = {
    {.key = 0, .face = Syaberi1, .line = u"んー、自己嫌悪ですか・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・", .kind = kind::Talk46},
    {.key = 1, .face = Ureiwo, .line = u"自分の事が嫌になっちゃう時って、ありませんか・・・？", .kind = kind::Talk46},
    {.key = 2, .face = Metenninaru, .line = u"自分なんて何の価値もない、もうダメだ・・・なんて思っちゃったり", .kind = kind::Talk46},
    {.key = 3, .face = Nikottosuru, .line = u"でも、そんな事ないんですよ！", .kind = kind::Talk46},
    {.key = 4, .face = Syaberi1, .line = u"自分が嫌になるのは、成長しようとしている証拠なんです", .kind = kind::Talk46},
    {.key = 5, .face = Kamiwokakiageru, .line = u"今の殻を破ったら、きっと新しい自分に出会えますよ", .kind = kind::Talk46},
    {.key = 6, .face = Nikottosuru, .line = u"そうしたら、自分の事が少しだけ好きになれると思います", .kind = kind::Talk46},
    {.key = 7, .face = Syaberi1, .line = u"いつか、成長した姿を私に見せてくださいね！楽しみにしてます☆", .kind = kind::mOhanasi},
};
constexpr int DislikingOneselfPauses[] = {5000, 4000, 5000, 4000, 6000, 6000, 5000};

// Six rows for a draw of six. The rows leave kind unset, and the timer item's kindAfterFinish of
// mOhanasi supplies it after the turn.
constexpr ReplyRow SpokenOver[] = {
    {.key = 0, .face = Nikottosuru2, .line = u"くすくす、ごめんなさい、私ばっかりしゃべっちゃって・・・で、何でしたっけ？", .voice = KoeKusukusu},
    {.key = 1, .face = Nikottosuru, .line = u"あ、はい・はい・はい・・・　{name}？", .voice = KoeAha},
    {.key = 2, .face = Uruurusuru, .line = u"すみません、さっき何か話しかけてくれました・・・？"},
    {.key = 3, .face = Kamiwokakiageru, .line = u"ごめんなさい、さっきは何のお話しでしたっけ？"},
    {.key = 4, .face = Metenninaru, .line = u"なんか、話しかけられたような気がしたんですが、気のせい？　{name}"},
    {.key = 5, .face = Nikottosuru, .line = u"くすくす、お話しに夢中で全然聞こえてませんでした（＾＾；　もう一度話しかけてくださいね", .voice = KoeKusukusu},
};


// A theme starts whatever she is doing: no gate, no counters; the user's choice is logged
// alone and the first line comes with the step timer's first tick.
constexpr ReplyRow ThemeChosen[] = {{.key = 0, .line = Silent, .kind = kind::Talk46}};
// Pick::One over the single Silent row means choosing a theme shows nothing by itself.
// clearBalloon runs before the turn, and startMonologue runs after it.
constexpr ReplyTurn theme{.selector = {Pick::One}, .rows = ThemeChosen, .before = clearBalloon,
                          .afterFinish = startMonologue, .gated = false};

// Only the offer draws from rows of its own. The five themes reuse theme, under the same menu
// texts that open the Monologues entries.
constexpr ReplyItem Items[] = {
    {OnTalk2, u"mAdobaisu", {.counters = AnswerCounters, .selector = {Pick::Draw, 6}, .rows = Offer}},
    {OnTalk2, u"mNayamiHen", theme},
    {OnTalk2, u"mDoryokuHen", theme},
    {OnTalk2, u"mSippaiHen", theme},
    {OnTalk2, u"mKodokuHen", theme},
    {OnTalk2, u"mZikokenoHen", theme},
};

// Example: mKodokuHen goes with timKodokunituite, LonelinessPauses (three entries for four rows)
// and KodokuCount. These are the timer and member the Loneliness step below is built with.
constexpr Monologue Monologues[] = {
    {u"mNayamiHen", u"timNayaminituite", WorriesPauses, &AdviceCounts::NayamiCount},
    {u"mDoryokuHen", u"timDoryokunituite", EffortPauses, &AdviceCounts::DoryokuCount},
    {u"mSippaiHen", u"timSippainituite", FailurePauses, &AdviceCounts::SippaiCount},
    {u"mKodokuHen", u"timKodokunituite", LonelinessPauses, &AdviceCounts::KodokuCount},
    {u"mZikokenoHen", u"timZikokenonituite", DislikingOneselfPauses, &AdviceCounts::ZikokenoCount},
};

// A step speaks over her own shown line: the balloon stays full from the first line to the last.
template <qint16 AdviceCounts::*count>
constexpr TimerItem step(const char16_t* timer, std::span<const ReplyRow> lines) {
    // The pointer-to-member template argument fixes the counter at compile time, so each theme
    // gets its own stepOf<count> selector. Every line uses AnswerCounters, and nextStep runs after
    // each line.
    return {.form = OnTalk2,
            .timer = timer,
            .turn = {.counters = AnswerCounters, .selector = {.pick = Pick::State, .state = stepOf<count>}, .rows = lines,
                     .afterFinish = nextStep},
            .waitsForEmptyBalloon = false,
            .endsWhenSpoken = false};
}

// The five steps are in the same order as Monologues. Each is built with the timer and counter its
// entry names. The last item is a plain drawn turn, not a step.
constexpr TimerItem Steps[] = {
    step<&AdviceCounts::NayamiCount>(u"timNayaminituite", Worries),
    step<&AdviceCounts::DoryokuCount>(u"timDoryokunituite", Effort),
    step<&AdviceCounts::SippaiCount>(u"timSippainituite", Failure),
    step<&AdviceCounts::KodokuCount>(u"timKodokunituite", Loneliness),
    step<&AdviceCounts::ZikokenoCount>(u"timZikokenonituite", DislikingOneself),
    // Asked while she talked: she answers once the monologue has left the balloon.
    {OnTalk2, u"timAtodekikinaosuOff", {.counters = ShortCounters, .selector = {Pick::Draw, 6}, .rows = SpokenOver,
                                        .afterFinish = stopRepeatOffer, .kindAfterFinish = kind::mOhanasi}},
};
// clang-format on

} // namespace

// The item tables sit in an unnamed namespace, so these three spans are how other files reach
// them.
std::span<const ReplyItem> adviceItems() { return Items; }
std::span<const Monologue> monologues() { return Monologues; }
std::span<const TimerItem> monologueItems() { return Steps; }

} // namespace dialogue
