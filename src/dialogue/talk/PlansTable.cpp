/*
 * Holds the answers to the morning plans question as eight three-row reply tables and lists them
 * in Items; plansItems hands the list out. Each row carries kind::mOhanasi, and key 1 of Ie,
 * Nannimo and Korekaraneru alone adds the KoeAha voice.
 */
#include "dialogue/talk/TalkTables.h"

#include "dialogue/Stage.h"
#include "stage/ReplyNames.h"

namespace dialogue {
namespace {

using namespace names;

// Talk8: the day's plans, asked in the morning. Every answer ends the exchange.

// clang-format off
constexpr ReplyRow Gakkou[] = {
    {.key = 0, .face = Nikottosuru2, .line = u"いってらっしゃーーい", .kind = kind::mOhanasi},
    {.key = 1, .face = Nikottosuru2, .line = u"車に気をつけて、行ってきて下さいね！", .kind = kind::mOhanasi},
    {.key = 2, .face = Nikottosuru, .line = u"ちゃんとお勉強してくるんですよ（お母さんモード）", .kind = kind::mOhanasi},
};

// Faces run Nikottosuru2, Nikottosuru2, Nikottosuru, as in Gakkou; the tables after it open on
// Metenninaru instead.
constexpr ReplyRow Kaisya[] = {
    {.key = 0, .face = Nikottosuru2, .line = u"忘れ物はないですか？　ハンカチ持ちました？", .kind = kind::mOhanasi},
    {.key = 1, .face = Nikottosuru2, .line = u"今日は早く帰ってきて下さいね　待ってますから", .kind = kind::mOhanasi},
    {.key = 2, .face = Nikottosuru, .line = u"上司に怒られても、へこたれちゃダメですよ！", .kind = kind::mOhanasi},
};

constexpr ReplyRow Ryokou[] = {
    {.key = 0, .face = Metenninaru, .line = u"いいなーー・・・みるねも一緒に行きたいな", .kind = kind::mOhanasi},
    {.key = 1, .face = Syaberi1, .line = u"海ですか？山ですか？　それとも温泉とかキャンプ？", .kind = kind::mOhanasi},
    {.key = 2, .face = Syaberi1, .line = u"じゃあ、しばらく会えなくなっちゃいますね・・・", .kind = kind::mOhanasi},
};

constexpr ReplyRow Kaimono[] = {
    {.key = 0, .face = Metenninaru, .line = u"無駄遣いしちゃダメですよーー", .kind = kind::mOhanasi},
    {.key = 1, .face = Syaberi1, .line = u"車には気をつけて下さいね", .kind = kind::mOhanasi},
    {.key = 2, .face = Syaberi1, .line = u"何を買ってくるのかなー？　楽しみにしてますね", .kind = kind::mOhanasi},
};

// Row 1 uses Nikottosuru where the neighbouring tables use Syaberi1.
constexpr ReplyRow Deto[] = {
    {.key = 0, .face = Metenninaru, .line = u"・・・え？　デ、デート・・・？　うそ・・・", .kind = kind::mOhanasi},
    {.key = 1, .face = Nikottosuru, .line = u"がんばって下さいね！　うまくいくといいですね☆", .kind = kind::mOhanasi},
    {.key = 2, .face = Syaberi1, .line = u"いいなー・・・なんだか、うらやましいな", .kind = kind::mOhanasi},
};

// Only row 1 is voiced with KoeAha; a drawn key of 0 or 2 shows its line without a voice.
constexpr ReplyRow Ie[] = {
    {.key = 0, .face = Metenninaru, .line = u"あ、みるねと同じですね", .kind = kind::mOhanasi},
    {.key = 1, .face = Nikottosuru, .line = u"くすくす、じゃあ、いっしょにいましょーよ", .voice = KoeAha, .kind = kind::mOhanasi},
    {.key = 2, .face = Syaberi1, .line = u"じゃあ、これから何をするんですか？", .kind = kind::mOhanasi},
};

// Same face and voice layout as Ie and Korekaraneru.
constexpr ReplyRow Nannimo[] = {
    {.key = 0, .face = Metenninaru, .line = u"予定が無いって事は・・・一日自由って事ですね", .kind = kind::mOhanasi},
    {.key = 1, .face = Nikottosuru, .line = u"くすくす、じゃあ今日はのんびりできますね", .voice = KoeAha, .kind = kind::mOhanasi},
    {.key = 2, .face = Syaberi1, .line = u"たまにはそういう日も、いいものですよね", .kind = kind::mOhanasi},
};

constexpr ReplyRow Korekaraneru[] = {
    {.key = 0, .face = Metenninaru, .line = u"え・・・朝から寝るって、いったいどんな生活してるんですか？", .kind = kind::mOhanasi},
    {.key = 1, .face = Nikottosuru, .line = u"くすくす・・・それじゃあ、おやすみなさーい", .voice = KoeAha, .kind = kind::mOhanasi},
    {.key = 2, .face = Syaberi1, .line = u"そんな不規則な生活してたら、体こわしちゃいますよ", .kind = kind::mOhanasi},
};

// All eight draw with 3 through TalkCounters, matching three rows per table, so any added row
// needs its selector count raised; names are "m" plus the table name.
constexpr ReplyItem Items[] = {
    {OnTalk, u"mGakkou", {.counters = TalkCounters, .selector = {Pick::Draw, 3}, .rows = Gakkou}},
    {OnTalk, u"mKaisya", {.counters = TalkCounters, .selector = {Pick::Draw, 3}, .rows = Kaisya}},
    {OnTalk, u"mRyokou", {.counters = TalkCounters, .selector = {Pick::Draw, 3}, .rows = Ryokou}},
    {OnTalk, u"mKaimono", {.counters = TalkCounters, .selector = {Pick::Draw, 3}, .rows = Kaimono}},
    {OnTalk, u"mDeto", {.counters = TalkCounters, .selector = {Pick::Draw, 3}, .rows = Deto}},
    {OnTalk, u"mIe", {.counters = TalkCounters, .selector = {Pick::Draw, 3}, .rows = Ie}},
    {OnTalk, u"mNannimo", {.counters = TalkCounters, .selector = {Pick::Draw, 3}, .rows = Nannimo}},
    {OnTalk, u"mKorekaraneru", {.counters = TalkCounters, .selector = {Pick::Draw, 3}, .rows = Korekaraneru}},
};
// clang-format on

} // namespace

// Returns a view over the static Items array, valid for the whole run.
std::span<const ReplyItem> plansItems() { return Items; }

} // namespace dialogue
