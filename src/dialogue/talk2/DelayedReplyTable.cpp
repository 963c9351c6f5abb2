#include "dialogue/talk2/Talk2Tables.h"

#include "dialogue/Stage.h"
#include "stage/ReplyNames.h"

namespace dialogue {
namespace {

using namespace names;

// Her replies a moment after a typed sentence: the farewell after a typed goodbye, and the
// apology for a sentence typed while she was busy.

// clang-format off
constexpr ReplyRow Farewell[] = {
    {.key = 0, .face = Nikottosuru2, .line = u"くすくす、それじゃあ、またね！しばらくの間、さようならです～", .voice = KoeKusukusu},
    {.key = 1, .face = Nikottosuru, .line = u"はい・・・お疲れさまでした～　ゆっくり休んで充電しよーー{name}？", .voice = KoeOtukare},
    {.key = 2, .face = Uruurusuru, .line = u"ぐすっ・・・さようなら・・・私、これから眠りにつきますね・・・", .voice = KoeSayounara},
    {.key = 3, .face = Kamiwokakiageru, .line = u"うん、じゃあまたね！人生、あきらめない、すねない、あせらない、くじけない！　ですよ☆", .voice = KoeUn},
    {.key = 4, .face = RandomReaction, .line = u"はい、ソフトを終了します・・・また、次も元気に会いましょーー　{name}", .voice = KoeHai},
    {.key = 5, .face = Nikottosuru, .line = u"くすくす、ビデオの録画予約ボタン、押し忘れないでくださいね～　じゃあ、またね！", .voice = KoeKusukusu},
};

constexpr ReplyRow Apology[] = {
    {.key = 0, .face = Nikottosuru2, .line = u"くすくす、ごめんなさい、さっき何か言いました？", .voice = KoeKusukusu},
    {.key = 1, .face = Nikottosuru, .line = u"あ、はいはい・・・えーと、どんなお話しでした・・・？　{name}", .voice = KoeAha},
    {.key = 2, .face = Uruurusuru, .line = u"ごめんなさい、さっきのお話し、聞きそびれちゃいました・・・何のお話しでした？"},
    {.key = 3, .face = Kamiwokakiageru, .line = u"お手数ですが、さっきの言葉をもう一度入力してもらえますか？"},
    {.key = 4, .face = Ureiwo, .line = u"ごめんね、もう一度さっきの言葉を入力して下さいね・・（＾＾；　{name}"},
    {.key = 5, .face = Nikottosuru, .line = u"本当にごめんなさい！さっきの言葉、聞き逃しちゃいました・・・もう一度入力してくださいね", .voice = KoeKusukusu},
};


constexpr TimerItem Items[] = {
    // The goodbye was typed to her: she says farewell over whatever is shown.
    {.form = OnTalk2, .timer = u"timAtodeEndOff",
     .turn = {.counters = AnswerCounters, .selector = {Pick::Draw, 6}, .rows = Farewell,
              .afterFinish = stopFarewellStarterAndExit, .kindAfterFinish = kind::mOhanasi},
     .waitsForEmptyBalloon = false, .takesOverGate = true},
    {.form = OnTalk2, .timer = u"timAtodekiiteOff",
     .turn = {.counters = ShortCounters, .selector = {Pick::Draw, 6}, .rows = Apology,
              .afterFinish = stopApologyStarter, .kindAfterFinish = kind::mOhanasi},
     .takesOverGate = true},
};
// clang-format on

} // namespace

std::span<const TimerItem> delayedReplyItems() { return Items; }

} // namespace dialogue
