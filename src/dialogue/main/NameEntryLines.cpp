/*
 * Holds her two six-line honorific question sets and the six honorific items as static tables.
 */
#include "dialogue/main/NameEntryLines.h"

namespace dialogue {

// clang-format off
const std::array<const char16_t*, 6> AskHonorificLines{
    u"ＯＫ！・・・じゃあ名前の後は何とお呼びすればいいですか？",
    u"分かりました・・・じゃあ名前の後は何とお呼びすればいいですか？",
    u"あ・・・えーと・・・じゃあ名前の後は何とお呼びすればいいですか？",
    u"・・・えっと、それで名前の後は何とお呼びすればいいですか？",
    u"了解！・・・じゃあ名前の後は何とお呼びすればいいですか？",
    u"はいはい・・・じゃあ名前の後は何とお呼びすればいいですか？　",
};

// Every line ends on the same question as the first set; only the opening differs.
const std::array<const char16_t*, 6> AskHonorificAfterReadingLines{
    u"うまく記入できました？・・・じゃあ名前の後は何とお呼びすればいいですか？",
    u"あ、記入できました？・・・じゃあ名前の後は何とお呼びすればいいですか？",
    u"あ・・・えーと・・・じゃあ名前の後は何とお呼びすればいいですか？",
    u"・・・えっと、それで名前の後は何とお呼びすればいいですか？",
    u"記入できました？了解！了解！・・・じゃあ名前の後は何とお呼びすればいいですか？",
    u"ＯＫ！記入できたようですね・・・じゃあ名前の後は何とお呼びすればいいですか？　",
};

// mAfterNameNasi keeps an empty honorific, so her question ending changes to calling the user by
// name alone.
const std::array<Honorific, 6> Honorifics{{
    {u"mAfterName", u"さん", u" とお呼びすればいいんですね？"},
    {u"mAfterNameKun", u"君", u" とお呼びすればいいんですね？"},
    {u"mAfterNameSenpai", u"先輩", u" とお呼びすればいいんですね？"},
    {u"mAfterNameSama", u"様", u" とお呼びすればいいんですね？"},
    {u"mAfterNameDono", u"殿", u" とお呼びすればいいんですね？"},
    {u"mAfterNameNasi", u"", u" と呼び捨てにしちゃってもいいんですね？"},
}};

// clang-format on

} // namespace dialogue
