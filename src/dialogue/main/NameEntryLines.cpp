#include "dialogue/main/NameEntryLines.h"

#include "forms/VelmorineForm.h"
#include "forms/Voices.h"

namespace dialogue {

using forms::Voice;

// clang-format off
const std::array<const char16_t*, 6> AskHonorificLines{
    u"ＯＫ！・・・じゃあ名前の後は何とお呼びすればいいですか？",
    u"分かりました・・・じゃあ名前の後は何とお呼びすればいいですか？",
    u"あ・・・えーと・・・じゃあ名前の後は何とお呼びすればいいですか？",
    u"・・・えっと、それで名前の後は何とお呼びすればいいですか？",
    u"了解！・・・じゃあ名前の後は何とお呼びすればいいですか？",
    u"はいはい・・・じゃあ名前の後は何とお呼びすればいいですか？　",
};

const std::array<const char16_t*, 6> AskHonorificAfterReadingLines{
    u"うまく記入できました？・・・じゃあ名前の後は何とお呼びすればいいですか？",
    u"あ、記入できました？・・・じゃあ名前の後は何とお呼びすればいいですか？",
    u"あ・・・えーと・・・じゃあ名前の後は何とお呼びすればいいですか？",
    u"・・・えっと、それで名前の後は何とお呼びすればいいですか？",
    u"記入できました？了解！了解！・・・じゃあ名前の後は何とお呼びすればいいですか？",
    u"ＯＫ！記入できたようですね・・・じゃあ名前の後は何とお呼びすればいいですか？　",
};

const std::array<Honorific, 6> Honorifics{{
    {u"mAfterName", u"さん", u" とお呼びすればいいんですね？"},
    {u"mAfterNameKun", u"君", u" とお呼びすればいいんですね？"},
    {u"mAfterNameSenpai", u"先輩", u" とお呼びすればいいんですね？"},
    {u"mAfterNameSama", u"様", u" とお呼びすればいいんですね？"},
    {u"mAfterNameDono", u"殿", u" とお呼びすればいいんですね？"},
    {u"mAfterNameNasi", u"", u" と呼び捨てにしちゃってもいいんですね？"},
}};

const std::array<VoicedLine, 6> NameAcceptedLines{{
    {u"ＯＫ！・・・じゃあ{name}とお呼びします　これからもよろしくね", Voice::Hai},
    {u"くすくす　分かりました・・・忘れないようにしますね{name}！！", Voice::Kusukusu},
    {u"あ・・・えーと・・・{name}ですね？"},
    {u"{name}・・・ですね！　これからもよろしくお願いしまーーす"},
    {u"了解！・・・これからもよろしくね！", Voice::Wakattawa},
    {u"{name}ですね・・・もうしっかり覚えましたから、忘れたりしませんよ☆", Voice::Hai},
}};

const std::array<const char16_t*, 6> NameAgainLines{
    u"うーーーーーーん、じゃあもう一度入力し直して下さいね",
    u"あれれ？　じゃあ何とお呼びすればいいんですか？　もう一度入力して下さいね",
    u"ごめんなさい・・・それじゃあ、どうお呼びしましょう？　お名前を入力し直して下さい",
    u"えーと・・・じゃあ何てお呼びすればいいのかしら？　もう一度記入して下さいね",
    u"あ・・・違いましたか？　それでは呼んでほしいお名前を、もう一度入力して下さい",
    u"はーーい、じゃあ何とお呼びするか、もう一度最初から入力し直して下さいね",
};
// clang-format on

} // namespace dialogue
