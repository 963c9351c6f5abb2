/*
 * Holds the name entry's texts: the window captions, her name question, two six-line honorific
 * question sets, the honorific items and her confirmation lines. Each row table is a static
 * constexpr array returned as a span, so its rows exist once and the span stays valid for the
 * whole program.
 */
#include "dialogue/main/NameEntryTexts.h"

namespace dialogue {

// Set as the window title before the window is sized, so the title bar width is measured with this
// text.
const QString EntryCaption = QStringLiteral("あなたのお名前");
const QString EntryOkCaption = QStringLiteral("OK");

using stage::Face;
using stage::ReplyRow;
namespace kind = stage::kind;

// clang-format off
std::span<const ReplyRow> nameQuestionRows() {
    // The single smiling row that mUser takes with front().
    static constexpr ReplyRow rows[] = {{0, -1, Face::Nikottosuru, u"あなたのお名前を教えて下さいね"}};
    return rows;
}

std::span<const ReplyRow> askHonorificRows() {
    // Keys 0-5 must stay complete because the handler draws among six. Face is None here because
    // the handler shows the face first (talking when she was idle), and every row leaves kind
    // mUserAfterName.
    static constexpr ReplyRow rows[] = {
        {0, -1, Face::None, u"ＯＫ！・・・じゃあ名前の後は何とお呼びすればいいですか？", forms::Voice::None, kind::mUserAfterName},
        {1, -1, Face::None, u"分かりました・・・じゃあ名前の後は何とお呼びすればいいですか？", forms::Voice::None, kind::mUserAfterName},
        {2, -1, Face::None, u"あ・・・えーと・・・じゃあ名前の後は何とお呼びすればいいですか？", forms::Voice::None, kind::mUserAfterName},
        {3, -1, Face::None, u"・・・えっと、それで名前の後は何とお呼びすればいいですか？", forms::Voice::None, kind::mUserAfterName},
        {4, -1, Face::None, u"了解！・・・じゃあ名前の後は何とお呼びすればいいですか？", forms::Voice::None, kind::mUserAfterName},
        {5, -1, Face::None, u"はいはい・・・じゃあ名前の後は何とお呼びすればいいですか？　", forms::Voice::None, kind::mUserAfterName},
    };
    return rows;
}

std::span<const ReplyRow> askHonorificAfterReadingRows() {
    // Said only when she had her book open; the handler then enables Honwotoziru.
    static constexpr ReplyRow rows[] = {
        {0, -1, Face::None, u"うまく記入できました？・・・じゃあ名前の後は何とお呼びすればいいですか？", forms::Voice::None, kind::mUserAfterName},
        {1, -1, Face::None, u"あ、記入できました？・・・じゃあ名前の後は何とお呼びすればいいですか？", forms::Voice::None, kind::mUserAfterName},
        {2, -1, Face::None, u"あ・・・えーと・・・じゃあ名前の後は何とお呼びすればいいですか？", forms::Voice::None, kind::mUserAfterName},
        {3, -1, Face::None, u"・・・えっと、それで名前の後は何とお呼びすればいいですか？", forms::Voice::None, kind::mUserAfterName},
        {4, -1, Face::None, u"記入できました？了解！了解！・・・じゃあ名前の後は何とお呼びすればいいですか？", forms::Voice::None, kind::mUserAfterName},
        {5, -1, Face::None, u"ＯＫ！記入できたようですね・・・じゃあ名前の後は何とお呼びすればいいですか？　", forms::Voice::None, kind::mUserAfterName},
    };
    return rows;
}

// An item's index here is the key of its confirmation row, so this order must match
// honorificQuestionRows. mAfterNameNasi stores an empty honorific.
const std::array<Honorific, 6> Honorifics{{
    {u"mAfterName", u"さん"},
    {u"mAfterNameKun", u"君"},
    {u"mAfterNameSenpai", u"先輩"},
    {u"mAfterNameSama", u"様"},
    {u"mAfterNameDono", u"殿"},
    {u"mAfterNameNasi", u""},
}};

std::span<const ReplyRow> honorificQuestionRows() {
    // The honorific is stored before the row is said, so {name} already shows the one just chosen.
    // Only key 5 words the question for having no honorific.
    static constexpr ReplyRow rows[] = {
        {0, -1, Face::Syaberi1, u"それでは、{name} とお呼びすればいいんですね？", forms::Voice::None, kind::omHenzi},
        {1, -1, Face::Syaberi1, u"それでは、{name} とお呼びすればいいんですね？", forms::Voice::None, kind::omHenzi},
        {2, -1, Face::Syaberi1, u"それでは、{name} とお呼びすればいいんですね？", forms::Voice::None, kind::omHenzi},
        {3, -1, Face::Syaberi1, u"それでは、{name} とお呼びすればいいんですね？", forms::Voice::None, kind::omHenzi},
        {4, -1, Face::Syaberi1, u"それでは、{name} とお呼びすればいいんですね？", forms::Voice::None, kind::omHenzi},
        {5, -1, Face::Syaberi1, u"それでは、{name} と呼び捨てにしちゃってもいいんですね？", forms::Voice::None, kind::omHenzi},
    };
    return rows;
}
// clang-format on

stage::LineFamily nameEntryFamily() {
    using stage::drawOf;
    using stage::lineGroup;
    // Describes the tables above and how each row is picked: a single row, a draw of six, or the
    // chosen item's index.
    return {
        QStringLiteral("name entry"),
        {lineGroup(QStringLiteral("mUser"), stage::OneRow, nameQuestionRows()),
         lineGroup(QStringLiteral("the honorific asked after the name, while she was idle or blinking"), drawOf(6),
                   askHonorificRows(), QStringLiteral("Syaberi1 first when she was idle")),
         lineGroup(QStringLiteral("the honorific asked after the name, while she had her book open"), drawOf(6),
                   askHonorificAfterReadingRows()),
         lineGroup(QStringLiteral("the honorific chosen"), stage::StateValue, honorificQuestionRows(),
                   QStringLiteral("by the item: 0 mAfterName, 1 mAfterNameKun, 2 mAfterNameSenpai, 3 mAfterNameSama, "
                                  "4 mAfterNameDono, 5 mAfterNameNasi; the name with the honorific chosen"))}};
}

} // namespace dialogue
