/*
 * Replies to the Monday mood question and the Tuesday room question in the Talk2 form. Most
 * answers are a six-row table passed to rememberedAnswer. The goodbye answer goes through
 * sayounara to change what follows it, and ほえ？ goes through dodge with two branches of replies and
 * its own callbacks. Lines said in more than one table are named constants, and moodRoomItems
 * publishes all eleven items.
 */
#include "dialogue/talk2/Talk2Tables.h"

#include "dialogue/Stage.h"
#include "stage/ReplyNames.h"

namespace dialogue {
namespace {

using namespace names;

// Talk33, the Monday mood, and Talk34, the Tuesday room. "ほえ？" asks again three times,
// then she feels teased; its repeated question offers no menu.

constexpr const char16_t* Stammer = u"あ、あ、あの・・・　{name}";
// Dazzled, ShowMeLater and TidyRoomFeelsGood are shared by Pikkapika and Maakirei at keys 2, 4 and
// 5. Stammer is used at key 4 of both Guuguu and Sayounara.
constexpr const char16_t* Dazzled = u"ううっ！まぶし～";
constexpr const char16_t* ShowMeLater = u"じゃあ、後でちょっと見せてくださいね　{name}";
constexpr const char16_t* TidyRoomFeelsGood = u"片付いたお部屋って、気持ちいいですよね";
// PeekLater is key 4 of Ahaha, Korekara and Uttu1. Arehoudai's key 4 writes the same text out in
// full, so editing PeekLater leaves that row unchanged.
constexpr const char16_t* PeekLater = u"じゃあ、後でちらっと見せてね（笑）　{name}";
constexpr const char16_t* CleanRoomToLiveIn = u"みるねも、きれいなお部屋に常駐したいです・・・";

// clang-format off
constexpr ReplyRow Ieei[] = {
    reply(0, Nikottosuru2, u"・・・くすくす　絶好調な機嫌ですね！{name}"),
    reply(1, Nikottosuru, u"いえ～～いっ！！"),
    reply(2, Nikottosuru, u"元気いっぱいみたいですね！"),
    reply(3, Metenninaru, u"みるねも負けちゃいそうな元気ですね～"),
    reply(4, Syaberi1, u"今週もその調子、その調子　{name}"),
    reply(5, Nikottosuru, u"元気そうで、みるねも嬉しいです！"),
};

constexpr ReplyRow Notteru[] = {
    reply(0, Nikottosuru2, u"ほいさっさー！　のってる、のってるー！"),
    reply(1, Kamiwokakiageru, u"・・・（にこっ）"),
    reply(2, Nikottosuru, u"その調子で、一週間のりきっちゃいましょう！"),
    reply(3, Metenninaru, u"おおー、すごいですねー"),
    reply(4, Syaberi1, u"ふふふ、その調子でいきましょう　{name}"),
    reply(5, Nikottosuru2, u"なんだか、みるねもがんばりたくなってきちゃいました！"),
};

constexpr ReplyRow Guuguu[] = {
    reply(0, Nikottosuru2, u"あーっ、寝ちゃダメですよー！"),
    reply(1, Metenninaru, u"え・・・？　お、おやすみなさい・・・？"),
    reply(2, Nikottosuru, u"もしもーし、聞こえてますかー？"),
    reply(3, Metenninaru, u"もしかして、寝不足なんですか？"),
    reply(4, Uruurusuru, Stammer),
    reply(5, Nikottosuru2, u"くすくす、寝たふりしてもバレバレですよ"),
};

// The quit menu is offered once, after the turn.
constexpr ReplyRow Sayounara[] = {
    reply(0, Ureiwo, u"ええっ！？　そ、そんな・・・うそですよね？", Same),
    reply(1, Metenninaru, u"え？　さようならって・・・どういう事ですか？", Same),
    reply(2, Nikottosuru, u"あれ？　もしもーし？", Same),
    reply(3, Metenninaru, u"なんだか今日は冷たいんですね・・・", Same),
    reply(4, Uruurusuru, Stammer, Same),
    reply(5, Uruurusuru, u"ちょっと待ってください、なんで終了しちゃうんですか？", Same),
};

// Each branchReply takes a branch and a key. Both branches reuse keys 0 to 5, so a row is
// identified by the pair, not by its key alone. Branch 1 also reuses the shared DontTeaseMe line.
constexpr ReplyRow Hoe[] = {
    branchReply(0, 0, Nikottosuru, u"のってるかーーい？"),
    branchReply(0, 1, Nikottosuru, u"（小声で）のってるかーい・・・？"),
    branchReply(0, 2, Metenninaru, u"あのー？{name}"),
    branchReply(0, 3, Metenninaru, u"うーーん、なんか、のりがいまいちですね{name}"),
    branchReply(0, 4, Nikottosuru, u"ほえ？って・・・ほえ？"),
    branchReply(0, 5, Nikottosuru, u"ほえほえ～？"),
    branchReply(1, 0, Metenninaru, u"もしもーし？　誰かいますかー？"),
    branchReply(1, 1, Punpunsuru, u"もうっ！"),
    branchReply(1, 2, Metenninaru, DontTeaseMe),
    branchReply(1, 3, Punpunsuru, u"ぷんぷん・・・"),
    branchReply(1, 4, Metenninaru, u"むぅ～・・・"),
    branchReply(1, 5, Uruurusuru, u"お願いですから、ちゃんと聞いてください・・・"),
};

constexpr ReplyRow Pikkapika[] = {
    reply(0, Nikottosuru2, u"へえ！きれい好きなんですね　{name}"),
    reply(1, Nikottosuru, u"きれいなお部屋って、素敵ですよね"),
    reply(2, Nikottosuru, Dazzled),
    reply(3, Metenninaru, u"みるねも見習わなくっちゃ！"),
    reply(4, Syaberi1, ShowMeLater),
    reply(5, Nikottosuru, TidyRoomFeelsGood),
};

constexpr ReplyRow Maakirei[] = {
    reply(0, Nikottosuru2, u"うんうん、やるわね　{name}"),
    reply(1, Warai, u"くすくす、ＯＫです！"),
    reply(2, Nikottosuru, Dazzled),
    reply(3, Metenninaru, u"まあまあって・・・どのくらいきれいなんです？"),
    reply(4, Syaberi1, ShowMeLater),
    reply(5, Warai, TidyRoomFeelsGood),
};

constexpr ReplyRow Arehoudai[] = {
    reply(0, Nikottosuru2, u"じゃあ、たまには掃除しなきゃ　{name}"),
    reply(1, Warai, u"くすくすくす・・・"),
    reply(2, Nikottosuru, u"せめて机の上だけでも、片付けましょうよ"),
    reply(3, Metenninaru, u"それって・・・ちょっと不衛生じゃないですか？"),
    reply(4, Syaberi1, u"じゃあ、後でちょっと見せてね（笑）　{name}"),
    reply(5, Gaantosuru, u"が、がーん・・・そんなにひどいんですか・・・"),
};

constexpr ReplyRow Ahaha[] = {
    reply(0, Metenninaru, u"あ、何か後ろめたいことでも有るんですか？　{name}"),
    reply(1, Kamiwokakiageru, u"言いにくい事なんですね・・・"),
    reply(2, Nikottosuru, u"あ、あはは・・・（＾＾；"),
    reply(3, Metenninaru, u"だいたい想像はつきました"),
    reply(4, Syaberi1, PeekLater),
    reply(5, Metenninaru, u"ごまかしてませんか～？"),
};

constexpr ReplyRow Korekara[] = {
    reply(0, Metenninaru, u"これからって・・・いつです？　{name}"),
    reply(1, Kamiwokakiageru, u"片付けは、いらない物を捨てる事から始めるといいですよ"),
    reply(2, Nikottosuru, u"がんばってくださいね！"),
    reply(3, Metenninaru, u"それ、前にも聞いたような気がするんですけど・・・"),
    reply(4, Syaberi1, PeekLater),
    reply(5, Metenninaru, CleanRoomToLiveIn),
};

constexpr ReplyRow Uttu1[] = {
    reply(0, Metenninaru, u"あ、もしかして動揺していません？　{name}"),
    reply(1, Uruurusuru, u"そ、そんなにひどいんですか・・・？"),
    reply(2, Ureiwo, u"みるね、何かいけない事聞いちゃいました・・・？"),
    reply(3, Metenninaru, u"ふっふっふっ、返答に困りましたね　{name}"),
    reply(4, Syaberi1, PeekLater),
    reply(5, Metenninaru, CleanRoomToLiveIn),
};

// Starts from the same turn rememberedAnswer builds for the other answers, so its counters and the
// rest match theirs. Only kindAfterFinish is changed, to mSyuuryou.
constexpr ReplyTurn sayounara() {
    ReplyTurn t = rememberedAnswer(Sayounara);
    t.kindAfterFinish = kind::mSyuuryou;
    return t;
}

// Arehoudai and Ahaha get LongerCounters, and the rest take rememberedAnswer's default. mHoe
// passes moodDodged, countMoodDodge and storeAnswer to dodge, and it is the only item here not
// built from rememberedAnswer.
constexpr ReplyItem Items[] = {
    {OnTalk2, u"mIeei", rememberedAnswer(Ieei)},
    {OnTalk2, u"mNotteru", rememberedAnswer(Notteru)},
    {OnTalk2, u"mGuuguu", rememberedAnswer(Guuguu)},
    {OnTalk2, u"mSayounara", sayounara()},
    {OnTalk2, u"mHoe", dodge(Hoe, moodDodged, countMoodDodge, storeAnswer)},
    {OnTalk2, u"mPikkapika", rememberedAnswer(Pikkapika)},
    {OnTalk2, u"mMaakirei", rememberedAnswer(Maakirei)},
    {OnTalk2, u"mArehoudai", rememberedAnswer(Arehoudai, LongerCounters)},
    {OnTalk2, u"mAhaha", rememberedAnswer(Ahaha, LongerCounters)},
    {OnTalk2, u"mKorekara", rememberedAnswer(Korekara)},
    {OnTalk2, u"mUttu1", rememberedAnswer(Uttu1)},
};
// clang-format on

} // namespace

// Returns the eleven items as a span over the static array.
std::span<const ReplyItem> moodRoomItems() { return Items; }

} // namespace dialogue
