#include "dialogue/talk/TalkTables.h"

#include "dialogue/Stage.h"
#include "stage/ReplyNames.h"

namespace dialogue {
namespace {

using namespace names;

// omHenzi: whether she may call the user by the name and honorific just chosen. Her
// answers carry no face of their own: she smiles once the turn is logged. "Ｎｏ" keeps the
// menu on offer and opens the name entry again.

// clang-format off
constexpr ReplyRow NameTaken[] = {
    {.key = 0, .line = u"ＯＫ！・・・じゃあ{name}とお呼びします　これからもよろしくね", .voice = KoeHai},
    {.key = 1, .line = u"くすくす　分かりました・・・忘れないようにしますね{name}！！", .voice = KoeKusukusu},
    {.key = 2, .line = u"あ・・・えーと・・・{name}ですね？"},
    {.key = 3, .line = u"{name}・・・ですね！　これからもよろしくお願いしまーーす"},
    {.key = 4, .line = u"了解！・・・これからもよろしくね！", .voice = KoeWakattawa},
    {.key = 5, .line = u"{name}ですね・・・もうしっかり覚えましたから、忘れたりしませんよ☆", .voice = KoeHai},
};

constexpr ReplyRow NameRefused[] = {
    {.key = 0, .line = u"うーーーーーーん、じゃあもう一度入力し直して下さいね"},
    {.key = 1, .line = u"あれれ？　じゃあ何とお呼びすればいいんですか？　もう一度入力して下さいね"},
    {.key = 2, .line = u"ごめんなさい・・・それじゃあ、どうお呼びしましょう？　お名前を入力し直して下さい"},
    {.key = 3, .line = u"えーと・・・じゃあ何てお呼びすればいいのかしら？　もう一度記入して下さいね"},
    {.key = 4, .line = u"あ・・・違いましたか？　それでは呼んでほしいお名前を、もう一度入力して下さい"},
    {.key = 5, .line = u"はーーい、じゃあ何とお呼びするか、もう一度最初から入力し直して下さいね"},
};

constexpr ReplyItem Items[] = {
    {OnTalk, u"omYes", {.counters = TalkCounters, .selector = {Pick::Draw, 6}, .rows = NameTaken, .kindAfterFinish = kind::mOhanasi, .faceAfterFinish = Nikottosuru}},
    {OnTalk, u"omNo", {.counters = TalkCounters, .selector = {Pick::Draw, 6}, .rows = NameRefused, .afterFinish = askNameAgain, .faceAfterFinish = Nikottosuru}},
};
// clang-format on

} // namespace

std::span<const ReplyItem> nameConfirmationItems() { return Items; }

} // namespace dialogue
