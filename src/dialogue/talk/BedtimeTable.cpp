#include "dialogue/talk/TalkTables.h"

#include "dialogue/Stage.h"
#include "stage/ReplyNames.h"

namespace dialogue {
namespace {

using namespace names;

// The night: why the user is still up, counting sheep for a sleepless user, and the answer
// to her good-night when the automatic exit says it.

// clang-format off
// Talk7, asked between midnight and five. Insomnia leads into counting sheep (Talk19).
constexpr ReplyRow Benkyoutyuu[] = {
    {.key = 0, .face = Metenninaru, .line = u"こんな時間まで、パソコンでお勉強してるんですか？", .kind = kind::mOhanasi},
    {.key = 1, .face = Syaberi1, .line = u"お疲れ様！", .voice = KoeOtukare, .kind = kind::mOhanasi},
    {.key = 2, .face = Metenninaru, .line = u"あ・・・お邪魔しちゃってごめんなさい", .kind = kind::mOhanasi},
};

constexpr ReplyRow Zangyoutyuu[] = {
    {.key = 0, .face = Gaantosuru, .line = u"えーっ、こんな時間まで！？　大変なんですね・・・", .kind = kind::mOhanasi},
    {.key = 1, .face = Syaberi1, .line = u"よっぽど忙しいんですね・・・もしかして徹夜ですか？", .kind = kind::mOhanasi},
    {.key = 2, .face = Nikottosuru2, .line = u"ファイトです！　あと少し、がんばって下さいね☆", .kind = kind::mOhanasi},
};

constexpr ReplyRow Fuminsyou[] = {
    {.key = 0, .face = Nikottosuru2, .line = u"そうですか・・・じゃあ、ひつじさん数えてあげるね・・・", .kind = kind::Talk19},
    {.key = 1, .face = Syaberi1, .line = u"眠れないのはつらいですよね・・・ひつじ、数えてあげましょうか？", .kind = kind::Talk19},
    {.key = 2, .face = Metenninaru, .line = u"じゃあ、ぐっすり眠れるおまじない、してあげますね・・・", .kind = kind::Talk19},
};

constexpr ReplyRow Netakunai[] = {
    {.key = 0, .face = Metenninaru, .line = u"・・・・・・", .kind = kind::mOhanasi},
    {.key = 1, .face = Syaberi1, .line = u"そういう時って、ありますよね", .voice = KoeOtukare, .kind = kind::mOhanasi},
    {.key = 2, .face = Metenninaru, .line = u"ふーん・・・そうなんですか・・・", .kind = kind::mOhanasi},
};

constexpr ReplyRow Mazyan[] = {
    {.key = 0, .face = Metenninaru, .line = u"ジャラジャラって音が、こっちまで聞こえてきそう（＾＾；", .kind = kind::mOhanasi},
    {.key = 1, .face = Syaberi1, .line = u"それは・・・夜遅くまでお疲れ様です", .voice = KoeOtukare, .kind = kind::mOhanasi},
    {.key = 2, .face = Metenninaru, .line = u"麻雀って、一度始めるとなかなかやめられないんですよね・・・", .kind = kind::mOhanasi},
};

constexpr ReplyRow Dokusyo[] = {
    {.key = 0, .face = Syaberi1, .line = u"分かります！　本って読み始めると止まらないですよね", .kind = kind::mOhanasi},
    {.key = 1, .face = Metenninaru, .line = u"きりのいい所で寝て下さいね　おやすみなさい・・・", .voice = KoeOyasumi, .kind = kind::mOhanasi},
    {.key = 2, .face = Metenninaru, .line = u"はぁ・・・もう、しょうがないなぁ・・・", .kind = kind::mOhanasi},
};

// Talk19. The sheep count (Talk.Zzz) picks the line: a few counts have a line of their own,
// every other count says the number itself. The count lasts the whole run; at 1000 she
// gives up and the next counting starts again from 0.
constexpr ReplyRow Tenten2[] = {
    {.key = 5, .face = Metenninaru, .line = u"・・・・ふいーーー  ひつじが５匹", .kind = kind::Talk19},
    {.key = 10, .face = Syaberi1, .line = u"ひつじが１０匹・・・　くすくす、本当に不眠症みたいですね", .voice = KoeAha, .kind = kind::Talk19},
    {.key = 30, .face = Metenninaru, .line = u"ひつじが３０匹　まだまだ・・・", .kind = kind::Talk19},
    {.key = 60, .face = Metenninaru, .line = u"ひつじが６０匹　まだまだ・・・", .kind = kind::Talk19},
    {.key = 61, .face = Gaantosuru, .line = u"ひつじが６１匹　ふえーーまだ続くの？・・・", .kind = kind::Talk19},
    {.key = 80, .face = Nikottosuru2, .line = u"ひつじが８０匹　がんばりますねー・・・", .kind = kind::Talk19},
    {.key = 100, .face = Metenninaru, .line = u"ひつじが１００匹　ぜーぜー・・・", .kind = kind::Talk19},
    {.key = 117, .face = Ureiwo, .line = u"ひつじが１１７匹　無理しないでね・・・", .kind = kind::Talk19},
    {.key = 1000, .face = Nikottosuru2, .line = u"ひつじが１０００匹　・・・・ふえ・・・ここまで来たかたはメールしてね！", .kind = kind::mOhanasi},
    {.key = Otherwise, .face = Syaberi1, .line = u"ひつじが %1匹・・・", .kind = kind::Talk19, .amend = sheepCountLine},
};

constexpr ReplyRow ZZZ[] = {
    {.key = 0, .face = Metenninaru, .line = u"ふわぁーーーあ・・・なんだか私まで眠くなっちゃった・・・", .kind = kind::mOhanasi},
    {.key = 1, .face = Syaberi1, .line = u"おやすみなさい・・・", .voice = KoeOyasumi, .kind = kind::mOhanasi},
    {.key = 2, .face = Metenninaru, .line = u"あれ？・・・くすっ、もう寝ちゃったみたいですね", .kind = kind::mOhanasi},
};

// Talk21. "おやすみ！！" lets the program end five seconds later, even when she is too busy
// to answer; staying up stops every exit timer, whatever she answers.
constexpr ReplyRow Oyasumi[] = {
    {.key = 0, .face = Nikottosuru, .line = u"お休みなさーーい　{name}", .kind = kind::mOhanasi},
    {.key = 1, .face = Syaberi1, .line = u"明日の準備、忘れないでね・・・", .kind = kind::mOhanasi},
    {.key = 2, .face = Nikottosuru2, .line = u"それじゃあ、Ｇｏｏｄ　Ｎｉｇｈｔ！！", .kind = kind::mOhanasi},
};

constexpr ReplyRow Madanenaide[] = {
    {.key = 0, .face = Nikottosuru, .line = u"くすくす、分かったわ　　{name}", .kind = kind::mOhanasi},
    {.key = 1, .face = Warai, .line = u"くすくす　いいですよ！　こうなったら、私も頑張って付き合います", .kind = kind::mOhanasi},
    {.key = 2, .face = Nikottosuru2, .line = u"しょうがないわねー（笑）　ちょっとだけですよ", .kind = kind::mOhanasi},
};

constexpr ReplyItem Items[] = {
    {OnTalk, u"mBenkyoutyuu", {.counters = TalkCounters, .selector = {Pick::Draw, 3}, .rows = Benkyoutyuu}},
    {OnTalk, u"mZangyoutyuu", {.counters = TalkCounters, .selector = {Pick::Draw, 3}, .rows = Zangyoutyuu}},
    {OnTalk, u"mFuminsyou", {.counters = TalkCounters, .selector = {Pick::Draw, 3}, .rows = Fuminsyou}},
    {OnTalk, u"mNetakunai", {.counters = TalkCounters, .selector = {Pick::Draw, 3}, .rows = Netakunai}},
    {OnTalk, u"mMazyan", {.counters = TalkCounters, .selector = {Pick::Draw, 3}, .rows = Mazyan}},
    {OnTalk, u"mDokusyo", {.counters = TalkCounters, .selector = {Pick::Draw, 3}, .rows = Dokusyo}},
    {OnTalk, u"mTenten2", {.counters = TalkCounters, .selector = {.pick = Pick::State, .state = sheepCount}, .rows = Tenten2, .afterRow = countSheep}},
    {OnTalk, u"mZZZ", {.counters = TalkCounters, .selector = {Pick::Draw, 3}, .rows = ZZZ}},
    {OnTalk, u"mOyasumi", {.counters = LongerTalkCounters, .selector = {Pick::Draw, 3}, .rows = Oyasumi, .last = goToSleep}},
    {OnTalk, u"mMadanenaide", {.counters = LongerTalkCounters, .selector = {Pick::Draw, 3}, .rows = Madanenaide, .last = stayUp}},
};
// clang-format on

} // namespace

std::span<const ReplyItem> bedtimeItems() { return Items; }

} // namespace dialogue
