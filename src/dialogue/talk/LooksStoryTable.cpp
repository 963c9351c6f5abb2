#include "dialogue/talk/TalkTables.h"

#include "dialogue/Stage.h"
#include "stage/ReplyNames.h"

namespace dialogue {
namespace {

using namespace names;

// What the user says when a greeting invites a word: her hair, her condition, her day and
// what she will do now. Her day and her plans are little stories told a line at a time: the
// opener leaves the story in Talk.MesRes and offers the listening noises (Talk5), which tell
// its next step; a good thing she read in a book offers Talk6 instead.

// clang-format off
// Lines that several replies share.
constexpr char16_t BookLine[] = u"本を読んでいたら、なかなか良い事が書いてあったんです";

// Talk1. Whatever she answers, the kind is set once after the log ("アホ？" always offers
// Talk11), and the three clear the busy flag even when she was too busy to answer.
constexpr ReplyRow Kawaiikami[] = {
    {.key = 0, .face = Nikottosuru2, .line = u"えへへ・・・なんだか照れちゃいますね　ありがとうございます"},
    {.key = 1, .face = Nikottosuru2, .line = u"ふふっ、ポニーテールって好きなんですか？"},
    {.key = 2, .face = Nikottosuru, .line = u"もう、おだてないで下さいよー・・・でも、うれしいな"},
    {.key = 3, .face = Warai, .line = u"みるねちゃんの機嫌が１ポイント上昇しました  なーんてね！！"},
    {.key = 4, .face = Nikottosuru2, .line = u"へへへ・・・なーんかたくらんでないですか？{name}"},
    {.key = 5, .face = Nikottosuru, .line = u"くすくす・・・なんだかくすぐったいな（＾＾"},
};

constexpr ReplyRow Hennakami[] = {
    {.key = 0, .face = Gaantosuru, .line = u"え・・・え、ええっ！？　あ、あの・・・その・・・"},
    {.key = 1, .face = Gaantosuru, .line = u"ひどーーい！　みるね、アホじゃないですーーっ！"},
    {.key = 2, .face = Gaantosuru, .line = u"うわーーーん・・・ひどいですーー（泣）", .voice = KoeGaan},
    {.key = 3, .face = Gaantosuru, .line = u"ぐさっ　ダメージ３ポイント！！"},
    {.key = 4, .face = Gaantosuru, .line = u"ひーーん　何てこと言うんですか！？{name}"},
    {.key = 5, .face = Gaantosuru, .line = u"が、がーーーーん・・・！！", .voice = KoeGaan},
    {.key = 6, .face = Metenninaru, .line = u"・・・今、何か言いました？"},
    {.key = 7, .face = Punpunsuru, .line = u"あーっ！　それだけは言っちゃいけないんですよ！"},
    {.key = 8, .face = Metenninaru, .line = u"{name}それは・・・禁句です・・・ってば"},
    {.key = 9, .face = Punpunsuru, .line = u"アホ、アホって・・・アホって言う方がアホなんですよーだ！"},
};

// Her condition of the day (MirunenoTyousi, 0 best to 5 worst) picks the answer, so it
// stays the same until the next start.
constexpr ReplyRow Imanotyousi[] = {
    {.key = 0, .face = Nikottosuru2, .line = u"今日は・・・もーーう、絶好調ーーーっ！"},
    {.key = 1, .face = Nikottosuru2, .line = u"今日は・・・そうね・・・結構好調かしらね"},
    {.key = 2, .face = Nikottosuru, .line = u"今日は・・・ううーーーん、まあまあですよ！"},
    {.key = 3, .face = Syaberi1, .line = u"今日は・・・・・・・・・普通かな？"},
    {.key = 4, .face = Uruurusuru, .line = u"今日は・・・あんまり良くないの････{name}"},
    {.key = 5, .face = Ureiwo, .line = u"今日は・・・最悪かな･･･ちょっと風邪引いてるみたい・・・"},
};

// Talk4. Every opener but the book's starts a story (17, 18, 24, 25; the videos 26 to 31).
constexpr ReplyRow Kyounodekigoto[] = {
    {.key = 0, .face = Nikottosuru2, .line = u"くすくす・・・今朝カーテンを開けたら、ベランダにすずめがとまってたんですよ", .voice = KoeKusukusu, .kind = kind::Talk5, .story = 17},
    {.key = 1, .face = Nikottosuru2, .line = u"今日はね、卵焼きを作ったんです　すっごく上手に焼けたんですよ！", .kind = kind::Talk5, .story = 18},
    {.key = 2, .face = Nikottosuru, .line = BookLine, .kind = kind::Talk6},
    {.key = 3, .face = Warai, .line = u"目覚まし時計をちゃんとかけたのに・・・気づかないうちに止めちゃってたの", .kind = kind::Talk5, .story = 24},
    {.key = 4, .face = Nikottosuru2, .line = u"あ・・・そういえば今日、駅前のたこやき屋さんでたこ焼き買ってきたんです{name}", .kind = kind::Talk5, .story = 25},
    {.key = 5, .face = Nikottosuru, .line = BookLine, .kind = kind::Talk6},
};

constexpr ReplyRow Korekara[] = {
    {.key = 0, .face = Nikottosuru, .line = u"えっとね　これから、注目度ＮＯ１ﾋﾞﾃﾞｵでも見ようかなーと思っているんですよ", .kind = kind::Talk5, .story = 26},
    {.key = 1, .face = Nikottosuru, .line = u"ふふふ・・・　これから、ないしょのﾋﾞﾃﾞｵでも見ようかなーと思っているんですよ", .kind = kind::Talk5, .story = 27},
    {.key = 2, .face = Nikottosuru, .line = u"そうですねー　これから、大人気のﾋﾞﾃﾞｵでも見ようかなーと思っているんですよ", .kind = kind::Talk5, .story = 28},
    {.key = 3, .face = Nikottosuru, .line = u"えへへ　これから、ちょっとアヤシイﾋﾞﾃﾞｵでも見ようかなーと思っているんですよ", .kind = kind::Talk5, .story = 29},
    {.key = 4, .face = Nikottosuru, .line = u"じゃーん！　これから、とっておきのﾋﾞﾃﾞｵでも見ようかなーと思っているんですよ", .kind = kind::Talk5, .story = 30},
    {.key = 5, .face = Nikottosuru, .line = u"うふふ　これから、４時間ぶっ続けのﾋﾞﾃﾞｵでも見ようかなーと思っているんですよ", .kind = kind::Talk5, .story = 31},
};

// Talk5. Both listening noises tell the same step of the running story; only the logged
// caption differs. The sparrow (17, 22) and the omelette (18, 19) take two steps, the
// others one. A noise with no story running gets no line of hers: she has nothing to
// add, so the balloon keeps what it shows and the offer ends.
constexpr ReplyRow StorySteps[] = {
    {.key = 17, .face = Nikottosuru, .line = u"そしたら、そのすずめがじーっとこっちを見てて・・・目が合っちゃったの", .kind = kind::Talk5, .story = 22},
    {.key = 18, .face = Nikottosuru2, .line = u"でもね、卵のからがちょっと入っちゃってて・・・口の中でジャリッて", .kind = kind::Talk5, .story = 19},
    {.key = 19, .face = Syaberi1, .line = u"でも、カルシウムだと思って全部食べちゃいました（笑）", .kind = kind::mOhanasi, .story = 0},
    {.key = 22, .face = Metenninaru, .line = u"そしたらね・・・すずめの目が、こーんなふうになったの", .kind = kind::mOhanasi, .story = 0},
    {.key = 24, .face = Metenninaru, .line = u"それで・・・学校に遅刻しちゃったんです（＾＾；", .kind = kind::mOhanasi, .story = 0},
    {.key = 25, .face = Nikottosuru2, .line = u"ふふふ・・・たこ焼き食べます？{name}", .kind = kind::mOhanasi, .story = 0},
    {.key = 26, .face = Nikottosuru, .line = u"でも、謎がいっぱい残ったまま終わっちゃうから、よく分からないのよね", .kind = kind::mOhanasi, .story = 0},
    {.key = 27, .face = Metenninaru, .line = u"実はね・・・巨大ロボットが宇宙人と戦うお話なんです　すごいでしょ！", .kind = kind::mOhanasi, .story = 0},
    {.key = 28, .face = Nikottosuru2, .line = u"でも、人気があって人がたくさん入ったからといって面白い・・・とは限らないのね・・・{name}", .kind = kind::mOhanasi, .story = 0},
    {.key = 29, .face = Metenninaru, .line = u"・・・今、何か変な想像したでしょ？　なーんて、冗談ですよ（＾＾；", .kind = kind::mOhanasi, .story = 0},
    {.key = 30, .face = Nikottosuru2, .line = u"ふふふ・・・今日前半見て、明日後半を見よっと・・・ああ贅沢よねー{name}", .kind = kind::mOhanasi, .story = 0},
    {.key = 31, .face = Nikottosuru2, .line = u"今日は夜更かししちゃおっと！・・・・いっしょに見ましょうか　{name}", .kind = kind::mOhanasi, .story = 0},
    {.key = Otherwise, .line = Silent, .kind = kind::mOhanasi},
};

// Talk6. The book's saying; refusing to hear it twice in six makes her ask again.
constexpr ReplyRow Donnakoto[] = {
    {.key = 0, .face = Nikottosuru2, .line = u"苦労は人を大きく成長させる・・・ですって"},
    {.key = 1, .face = Nikottosuru2, .line = u"人を愛するには、まず自分を愛しなさい・・・ですって"},
    {.key = 2, .face = Nikottosuru, .line = u"つらい時こそ、後で自分を支えてくれる力になる・・・ですって"},
    {.key = 3, .face = Warai, .line = u"えーっと・・・あれ？　なんて書いてあったか忘れちゃいました　あはは（＾＾；"},
    {.key = 4, .face = Nikottosuru2, .line = u"本当に大切な事って、後から気づくもの・・・ですって　{name}"},
    {.key = 5, .face = Metenninaru, .line = u"信じる者は・・・だまされる・・・ですって"},
    {.key = 6, .face = Metenninaru, .line = u"本当に大切な事って、後から気づくもの・・・ですって"},
    {.key = 7, .face = Uruurusuru, .line = u"急がば回れ・・・でも回りすぎると迷子になる・・・ですって"},
    {.key = 8, .face = Nikottosuru2, .line = u"あなたを必要とする人を捜しなさい・・・ですって　{name}"},
};

constexpr ReplyRow Kyouminai[] = {
    {.key = 0, .face = Gaantosuru, .line = u"がーん・・・そんなぁ、せっかくいいお話なのに", .voice = KoeGaan, .kind = kind::mOhanasi},
    {.key = 1, .face = Uruurusuru, .line = u"ぐすっ・・・聞いてくれないんですか・・・ぐすん", .kind = kind::mOhanasi},
    {.key = 2, .face = Metenninaru, .line = u"・・・ふーん、そうですか　そういう事言うんですね", .kind = kind::mOhanasi},
    {.key = 3, .face = Nikottosuru, .line = u"もう、つまんないのーー", .kind = kind::mOhanasi},
    {.key = 4, .face = Nikottosuru2, .line = u"えーそんな事言わずに聞いてくださいよ{name}", .kind = kind::Talk6},
    {.key = 5, .face = Nikottosuru, .line = u"えっ？何か言いました？", .kind = kind::Talk6},
};

constexpr ReplyItem Items[] = {
    {OnTalk, u"mKawaiikami", {.counters = TalkCounters, .selector = {Pick::Draw, 6}, .rows = Kawaiikami, .releaseEvenIfRefused = true, .kindAfterFinish = kind::mOhanasi}},
    {OnTalk, u"mHennakami", {.counters = TalkCounters, .selector = {Pick::Draw, 10}, .rows = Hennakami, .releaseEvenIfRefused = true, .kindAfterFinish = kind::Talk11}},
    {OnTalk, u"mImanotyousi", {.counters = TalkCounters, .selector = {.pick = Pick::State, .state = herCondition}, .rows = Imanotyousi, .releaseEvenIfRefused = true, .kindAfterFinish = kind::mOhanasi}},
    {OnTalk, u"mKyounodekigoto", {.counters = TalkCounters, .selector = {Pick::Draw, 6}, .rows = Kyounodekigoto}},
    {OnTalk, u"mKorekara", {.counters = TalkCounters, .selector = {Pick::Draw, 6}, .rows = Korekara}},
    {OnTalk, u"mHee", {.counters = TalkCounters, .selector = {Pick::Story}, .rows = StorySteps, .releaseEvenIfRefused = true}},
    {OnTalk, u"mFuun1", {.counters = TalkCounters, .selector = {Pick::Story}, .rows = StorySteps, .releaseEvenIfRefused = true}},
    {OnTalk, u"mDonnakoto", {.counters = TalkCounters, .selector = {Pick::Draw, 9}, .rows = Donnakoto, .kindAfterFinish = kind::mOhanasi}},
    {OnTalk, u"mKyouminai", {.counters = TalkCounters, .selector = {Pick::Draw, 6}, .rows = Kyouminai}},
};
// clang-format on

} // namespace

std::span<const ReplyItem> looksStoryItems() { return Items; }

} // namespace dialogue
