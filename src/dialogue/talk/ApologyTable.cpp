#include "dialogue/talk/TalkTables.h"

#include "dialogue/Stage.h"
#include "stage/ReplyNames.h"

namespace dialogue {
namespace {

using namespace names;

// Talk20, the only menu she offers while she sulks (mood 79 or lower). Saying sorry mends
// her mood a little and starts its recovery; asking why she is angry makes it worse. Both
// change the mood whether or not she answers, and when the question finds her reading she
// first closes the book with a line of her own.

// clang-format off
// Called while she reads, she puts the book away first: no face, no voice. She says it her
// own way here, not with the lines other calls get.
constexpr ReplyRow BookAway[] = {
    {.key = 0, .line = u"なんでしょう・・・・？ "},
    {.key = 1, .line = u"・・・ちょっと待って下さいね"},
    {.key = 2, .line = u"そういえば・・・呼びました？{name} "},
    {.key = 3, .line = u"はいはい　本しまいますのでちょっと待って下さいね"},
    {.key = 4, .line = u"あ　すいません・・・・・・"},
    {.key = 5, .line = u"何か御用ですか？{name}"},
};

constexpr ReplyRow Gomenne[] = {
    {.key = 0, .face = Punpunsuru, .line = u"もうっ・・・むーーーっ！", .voice = KoeMou, .kind = kind::mOhanasi},
    {.key = 1, .face = Metenninaru, .line = u"・・・今は、お話したい気分じゃないです", .voice = KoeSirimasen, .kind = kind::mOhanasi},
    {.key = 2, .face = Metenninaru, .line = u"・・・・・・・・・", .kind = kind::mOhanasi},
    {.key = 3, .face = Syaberi1, .line = u"・・・本当に悪いと思ってます？", .kind = kind::mOhanasi},
    {.key = 4, .face = Punpunsuru, .line = u"ぷーーんだ！", .voice = KoeSirimasen, .kind = kind::mOhanasi},
    {.key = 5, .face = Punpunsuru, .line = u"知りませんっ！（・・・ちょっとだけなら、許してあげてもいいかな）", .voice = KoeSirimasen, .kind = kind::mOhanasi},
};

constexpr ReplyRow Nandeokoruno[] = {
    {.key = 0, .face = Punpunsuru, .line = u"もう口ききません！（これじゃ仲直りできないわね・・・）", .voice = KoeMou, .kind = kind::mOhanasi},
    {.key = 1, .face = Metenninaru, .line = u"だって・・・", .voice = KoeMou, .kind = kind::mOhanasi},
    {.key = 2, .face = Metenninaru, .line = u"自分の胸に聞いてみれば、よーく分かるでしょ（・・・ばか）", .voice = KoeMou, .kind = kind::mOhanasi},
    {.key = 3, .face = Syaberi1, .line = u"どうしてなのか、ちょっと考えてみて下さい", .kind = kind::mOhanasi},
    {.key = 4, .face = Punpunsuru, .line = u"もう知りません！　勝手にして下さい", .voice = KoeSirimasen, .kind = kind::mOhanasi},
    {.key = 5, .face = Punpunsuru, .line = u"ふんっだ！（・・・しばらく仲直りしてあげないんだから）", .voice = KoeSirimasen, .kind = kind::mOhanasi},
};

// clang-format on

// Not attached to an item: both apologies say it first when they find her reading, and the
// talk gate that follows refuses because the book is closing.
constexpr ReplyItem ReadingApology{
    OnTalk, u"Talk20", {.selector = {Pick::Draw, 6}, .rows = BookAway, .gated = false, .kindAfterFinish = kind::mOhanasi}};

// clang-format off
constexpr ReplyItem Items[] = {
    {OnTalk, u"mGomenne", {.counters = TalkCounters, .selector = {Pick::Draw, 6}, .rows = Gomenne, .last = forgive, .whileReading = &ReadingApology.turn}},
    {OnTalk, u"mNandeokoruno", {.counters = TalkCounters, .selector = {Pick::Draw, 6}, .rows = Nandeokoruno, .last = takeOffence, .whileReading = &ReadingApology.turn}},
};
// clang-format on

} // namespace

std::span<const ReplyItem> apologyItems() { return Items; }
const ReplyItem& readingApologyItem() { return ReadingApology; }

} // namespace dialogue
