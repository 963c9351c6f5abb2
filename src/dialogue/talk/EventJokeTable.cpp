/*
 * Holds the replies to two talk menus as constant tables. Each ReplyRow array lists three
 * candidate rows keyed 0 to 2, each with a face, a line, an optional voice and the kind that comes
 * next. The Items array ties every array to an OnTalk entry named after it with an m prefix, and
 * gives all of them TalkCounters and a draw of 3 over those keys. eventJokeItems hands the whole
 * array out as a span. Nothing here changes at run time; which menu follows is decided by the
 * drawn row's kind.
 */
#include "dialogue/talk/TalkTables.h"

#include "dialogue/Stage.h"
#include "stage/ReplyNames.h"

namespace dialogue {
namespace {

using namespace names;

// What happened to the user today (Talk16); a gag that went down well leads on to the kind
// of joke (Talk17), which she laughs at, groans at or scores.

// clang-format off
// Lines that several replies share.
constexpr char16_t BoringLine[] = u"なんだー　つまんないのーーー・・・";

// Talk16: the user's day.
constexpr ReplyRow Homerareta[] = {
    {.key = 0, .face = Nikottosuru2, .line = u"あはっ　よかったですね！　いい一日でしたね", .voice = KoeAha, .kind = kind::mOhanasi},
    {.key = 1, .face = Nikottosuru2, .line = u"毎日のがんばりが報われたんですね", .kind = kind::mOhanasi},
    {.key = 2, .face = Nikottosuru, .line = u"やりましたね！", .kind = kind::mOhanasi},
};

constexpr ReplyRow Okorareta[] = {
    {.key = 0, .face = Nikottosuru2, .line = u"成功は失敗の元・・・・じゃなかった、失敗は成功の元・・・ですよ（笑）", .voice = KoeAha, .kind = kind::mOhanasi},
    {.key = 1, .face = Metenninaru, .line = u"・・・反省するしかないですね", .kind = kind::mOhanasi},
    {.key = 2, .face = Nikottosuru, .line = u"よしよし、泣かないの", .kind = kind::mOhanasi},
};

// Gyagu is the only Talk16 answer whose rows all carry kind::Talk17, so whichever key is drawn,
// the joke menu comes next.
constexpr ReplyRow Gyagu[] = {
    {.key = 0, .face = Nikottosuru2, .line = u"あはっ　どんなギャグだったんですか？", .voice = KoeAha, .kind = kind::Talk17},
    {.key = 1, .face = Nikottosuru2, .line = u"わあ、どんなのか教えて下さい！", .kind = kind::Talk17},
    {.key = 2, .face = Nikottosuru, .line = u"それって、狙い通りのギャグでした？", .kind = kind::Talk17},
};

// Iroiro is the one Talk16 table with no voice on any row.
constexpr ReplyRow Iroiro[] = {
    {.key = 0, .face = Metenninaru, .line = u"・・・あんまり話したくないみたいですね", .kind = kind::mOhanasi},
    {.key = 1, .face = Nikottosuru2, .line = u"色々って・・・つい色々想像しちゃいました", .kind = kind::mOhanasi},
    {.key = 2, .face = Nikottosuru, .line = u"人生、色々ありますよね", .kind = kind::mOhanasi},
};

// Key 0 reads BoringLine, the same text as Ippatugyagu's key 0, so editing that constant changes
// both replies.
constexpr ReplyRow Tokuninasi[] = {
    {.key = 0, .face = Nikottosuru2, .line = BoringLine, .voice = KoeAha, .kind = kind::mOhanasi},
    {.key = 1, .face = Nikottosuru2, .line = u"平穏無事・・・って言うんでしたっけ？　よく分からないけど", .kind = kind::mOhanasi},
    {.key = 2, .face = Nikottosuru, .line = u"それはそれで、いいじゃないですか", .kind = kind::mOhanasi},
};

// Talk17: the kind of joke.
constexpr ReplyRow Ippatugyagu[] = {
    {.key = 0, .face = Nikottosuru2, .line = BoringLine, .voice = KoeAha, .kind = kind::mOhanasi},
    {.key = 1, .face = Nikottosuru2, .line = u"うふふふふふふふ・・・・・・", .voice = KoeAhaha, .kind = kind::mOhanasi},
    {.key = 2, .face = Nikottosuru, .line = u"ぷっ・・・あははははっ！", .kind = kind::mOhanasi},
};

// From here on, each Talk17 table voices only key 0; Ippatugyagu above also voices key 1.
constexpr ReplyRow Hissatu[] = {
    {.key = 0, .face = Nikottosuru, .line = u"くすっ・・・", .voice = KoeKusukusu, .kind = kind::mOhanasi},
    {.key = 1, .face = Metenninaru, .line = u"・・・はずしちゃいましたね　残念", .kind = kind::mOhanasi},
    {.key = 2, .face = Nikottosuru, .line = u"・・・・", .kind = kind::mOhanasi},
};

// Key 2 here, in Mania and in Dazyare gives a score instead of a reaction: 50, 30 and 80 points.
constexpr ReplyRow Beta[] = {
    {.key = 0, .face = Nikottosuru, .line = u"にゃははははっ！", .voice = KoeAhaha, .kind = kind::mOhanasi},
    {.key = 1, .face = Metenninaru, .line = u"・・・さむーーい", .kind = kind::mOhanasi},
    {.key = 2, .face = Nikottosuru, .line = u"５０点", .kind = kind::mOhanasi},
};

constexpr ReplyRow Mania[] = {
    {.key = 0, .face = Nikottosuru, .line = u"くすくす、さてはかなりのマニアですね？", .voice = KoeKusukusu, .kind = kind::mOhanasi},
    {.key = 1, .face = Metenninaru, .line = u"・・・さっぱり分からへん", .kind = kind::mOhanasi},
    {.key = 2, .face = Nikottosuru, .line = u"・・・・・・・３０点", .kind = kind::mOhanasi},
};

constexpr ReplyRow Dazyare[] = {
    {.key = 0, .face = Nikottosuru, .line = u"あははっ　そういうの大好きです！", .voice = KoeAhaha, .kind = kind::mOhanasi},
    {.key = 1, .face = Metenninaru, .line = u"・・・見事にすべりましたね", .kind = kind::mOhanasi},
    {.key = 2, .face = Nikottosuru, .line = u"８０点をあげましょう！", .kind = kind::mOhanasi},
};

// Every entry uses TalkCounters and a draw of 3, matching the keys 0 to 2 in each array. Unlike
// entries in other tables, none sets a last, afterRow or afterFinish hook, so a reply's whole
// effect is its row and that row's kind.
constexpr ReplyItem Items[] = {
    {OnTalk, u"mHomerareta", {.counters = TalkCounters, .selector = {Pick::Draw, 3}, .rows = Homerareta}},
    {OnTalk, u"mOkorareta", {.counters = TalkCounters, .selector = {Pick::Draw, 3}, .rows = Okorareta}},
    {OnTalk, u"mGyagu", {.counters = TalkCounters, .selector = {Pick::Draw, 3}, .rows = Gyagu}},
    {OnTalk, u"mIroiro", {.counters = TalkCounters, .selector = {Pick::Draw, 3}, .rows = Iroiro}},
    {OnTalk, u"mTokuninasi", {.counters = TalkCounters, .selector = {Pick::Draw, 3}, .rows = Tokuninasi}},
    {OnTalk, u"mIppatugyagu", {.counters = TalkCounters, .selector = {Pick::Draw, 3}, .rows = Ippatugyagu}},
    {OnTalk, u"mHissatu", {.counters = TalkCounters, .selector = {Pick::Draw, 3}, .rows = Hissatu}},
    {OnTalk, u"mBeta", {.counters = TalkCounters, .selector = {Pick::Draw, 3}, .rows = Beta}},
    {OnTalk, u"mMania", {.counters = TalkCounters, .selector = {Pick::Draw, 3}, .rows = Mania}},
    {OnTalk, u"mDazyare", {.counters = TalkCounters, .selector = {Pick::Draw, 3}, .rows = Dazyare}},
};
// clang-format on

} // namespace

// Returns a span over the static Items array, so callers see all ten entries in the order listed.
std::span<const ReplyItem> eventJokeItems() { return Items; }

} // namespace dialogue
