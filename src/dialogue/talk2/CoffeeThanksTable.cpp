#include "dialogue/talk2/Talk2Tables.h"

#include "dialogue/Stage.h"
#include "forms/Windows.h"
#include "launcher/AppreData.h"
#include "stage/ReplyNames.h"

namespace dialogue {
namespace {

using namespace names;

// Talk39, the answers to the coffee she brought, and the unregister prompt of Talk40 that leads
// to Talk41. Every answer ends the offer.

constexpr ReplyRow coffee(int r, Face face, const char16_t* line, Voice voice) {
    return {.key = r, .face = face, .line = line, .voice = voice, .kind = kind::mOhanasi};
}

// clang-format off
constexpr ReplyRow Arigatou[] = {
    coffee(0, Nikottosuru2, u"どういたしまして（＾＾", KoeAha),
    coffee(1, Warai, u"うふふっ　お仕事がんばってくださいね！", KoeAhaha),
    coffee(2, Warai, u"ちょっと一息入れて、ゆっくり休んでくださいね", Voice::None),
    coffee(3, Nikottosuru, u"いえいえ、どういたしまして☆", KoeAha),
    coffee(4, Nikottosuru2, u"肩の力を抜いて、リラックスリラックス～", KoeAha),
    coffee(5, Nikottosuru, u"お礼なんていいんですよ　みるねのお仕事ですから", KoeAha),
};

constexpr ReplyRow Oisii[] = {
    coffee(0, Nikottosuru2, u"おいしいですか？　よかったー！", KoeAha),
    coffee(1, Warai, u"くすくす、そういわれちゃー　また入れないといけないですね！", KoeKusukusu),
    coffee(2, Warai, u"またまた～　おだてても何も出ませんよ？", KoeAhaha),
    coffee(3, Nikottosuru, u"どういたしまして（＾＾", KoeAha),
    coffee(4, Nikottosuru2, u"やったー！　大成功です☆☆", KoeKusukusu),
    coffee(5, Nikottosuru, u"今日はうまく入れられたみたいです　うれしいな～", KoeAha),
};

constexpr ReplyRow Uu[] = {
    coffee(0, Gaantosuru, u"わひゃん！　失敗かにゃ～？", KoeGaan),
    coffee(1, Uruurusuru, u"ご、ごめんなさい・・・おいしくなかったですか？", Voice::None),
    coffee(2, Ureiwo, u"あれ・・・　お味、変でした・・・？", Voice::None),
    coffee(3, Nikottosuru, u"あはは・・・　ちょっと失敗しちゃいました（＾＾；", KoeKusukusu),
    coffee(4, Gaantosuru, u"がーん！　何か間違えちゃったのかな・・・", KoeGaan),
    coffee(5, Nikottosuru, u"ごめんなさーい、許してくださいね（＾＾；", KoeAha),
};

// She asks which one; the menu that follows names the slots.
constexpr ReplyRow Tourokukaizyo[] = {
    {.key = 0, .face = Syaberi1, .line = u"どのアプリケーションの登録を解除しますか？"},
    {.key = 1, .face = Kamiwokakiageru, .line = u"えっと、どれを解除しましょうか？"},
    {.key = 2, .face = Nikottosuru, .line = u"解除したいアプリケーションを選んでくださいね"},
    {.key = 3, .face = Nikottosuru, .line = u"はーい、どのアプリを登録から外します？"},
};
// clang-format on

// The slots are read again, so the menu names each as it is now; one without a name goes by
// its default caption.
void nameUnregisterItems(Turn& t) {
    launcher::ReadAppreData(t.app);
    auto& talk2 = forms::Talk2(t.app);
    for (int k = 1; k <= 5; ++k)
        talk2.menus[QStringLiteral("mdelAppre%1").arg(k)].caption = launcher::appreCaption(t.app, k);
}

constexpr ReplyTurn thanks(std::span<const ReplyRow> rows) {
    return {.counters = AnswerCounters, .selector = {Pick::Draw, 6}, .rows = rows};
}

constexpr ReplyItem Items[] = {
    {OnTalk2, u"mArigatou", thanks(Arigatou)},
    {OnTalk2, u"mOisii", thanks(Oisii)},
    {OnTalk2, u"mUu", thanks(Uu)},
    {OnTalk2,
     u"mTourokukaizyo",
     {.counters = AnswerCounters,
      .selector = {Pick::Draw, 4},
      .rows = Tourokukaizyo,
      .afterFinish = nameUnregisterItems,
      .kindAfterFinish = kind::Talk41}},
};

} // namespace

std::span<const ReplyItem> coffeeThanksItems() { return Items; }

} // namespace dialogue
