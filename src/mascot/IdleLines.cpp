/*
 * Fixed tables of what she says when she offers something on her own: coffee, a book to lend, the
 * book handed back, and a wordless sulk. Each table lives in a function-local static, so every
 * call returns a span over the same storage, which stays valid for the program's life. The first
 * three hold six rows keyed 0 to 5, one row for each value of the draw made before she acts.
 * offerFamily gathers all four tables under labels for the lines tool.
 */
#include "mascot/IdleLines.h"

#include "forms/Voices.h"

#include <array>

namespace mascot {

using forms::Voice;
using stage::Face;
using stage::ReplyRow;
namespace kind = stage::kind;

// Every coffee row names kind Talk39 as the kind its turn leaves, which sets the menu the next
// left click on her opens. The book tables leave that field out.
std::span<const ReplyRow> coffeeOfferRows() {
    // clang-format off
    static const std::array<ReplyRow, 6> rows{{
        {0, -1, Face::Coffireru, u"どーも　お疲れ様です　たまには一休みしませんか？", Voice::None, kind::Talk39},
        {1, -1, Face::Coffireru, u"はい　・・・コーヒーはいかがですか？　気分転換になりますよ", Voice::Hai, kind::Talk39},
        {2, -1, Face::Coffireru, u"どうですか進み具合は？順調ですか？", Voice::None, kind::Talk39},
        {3, -1, Face::Coffireru, u"コーヒーでも飲んで気分転換しません？　おいしいですよ", Voice::None, kind::Talk39},
        {4, -1, Face::Coffireru, u"あ・・・コーヒーです　そろそろ飲みたいんじゃないかなーと思って", Voice::Nee, kind::Talk39},
        {5, -1, Face::Coffireru, u"はい　みるねちゃん特製コーヒーです  {name}！", Voice::Hai, kind::Talk39},
    }};
    // clang-format on
    return rows;
}

std::span<const ReplyRow> bookOfferRows() {
    // clang-format off
    static const std::array<ReplyRow, 6> rows{{
        {0, -1, Face::None, u"あ・・そうそう　この本読んでみませんか？　なかなか面白いんですよ　{name}", Voice::Nee},
        {1, -1, Face::None, u"そういえば、この本読みたいって言ってませんでした？　今度感想聞きたいなーー", Voice::None},
        {2, -1, Face::None, u"あ　これこれ　この本前に読みたいって言ってたでしょ　はいどうぞ！", Voice::None},
        {3, -1, Face::None, u"ごめんなさい　これ前に借りてた本です　忘れてました", Voice::None},
        {4, -1, Face::None, u"あ？この本ってあなたのですよね　この前掃除してたら出てきました", Voice::Nee},
        {5, -1, Face::None, u"ごそごそ・・・えーとえーと、前にこの本探してませんでした？", Voice::None},
    }};
    // clang-format on
    return rows;
}

std::span<const ReplyRow> bookReturnRows() {
    // clang-format off
    static const std::array<ReplyRow, 6> rows{{
        {0, -1, Face::None, u"あ・・・はい　この本をしまっておけばいいんですね　じゃあここに戻しておきます", Voice::Wakattawa},
        {1, -1, Face::None, u"うれしいな　この本を貸してくれるんですか　{name}？　じゃあ後で読もうかしら　ここにおいて・・・と", Voice::None},
        {2, -1, Face::None, u"あ・・・はいはい、この本を元に戻せばいいんですね　また必要な時は言って下さいね", Voice::Un},
        {3, -1, Face::None, u"えーと　どうしようかな　この本貸してくれるのはいいんだけど・・・とりあえずここにおいときましょ", Voice::None},
        {4, -1, Face::None, u"えっと、戻すんですねこの本　分かりました", Voice::None},
        {5, -1, Face::None, u"みるねにこの本を貸してくれるんですか？　うれしいなー　でも難しかったりして", Voice::Aha},
    }};
    // clang-format on
    return rows;
}

std::span<const ReplyRow> sulkRows() {
    // A plain one-row array. It converts to a span of size 1, so key 0 is the only key a lookup
    // can find.
    static const ReplyRow rows[] = {{0, -1, Face::Punpunsuru, u"・・・・・・・・・"}};
    return rows;
}

stage::LineFamily offerFamily() {
    using stage::drawOf;
    using stage::lineGroup;
    // One note shared by the three drawn groups. The sulk group is picked with OneRow rather than
    // a draw, so it gets no note.
    const QString drawnFirst = QStringLiteral("the line drawn before what she does");
    return {QStringLiteral("her own offers"),
            {lineGroup(QStringLiteral("coffee"), drawOf(6), coffeeOfferRows(), drawnFirst),
             lineGroup(QStringLiteral("a book to lend"), drawOf(6), bookOfferRows(), drawnFirst),
             lineGroup(QStringLiteral("the book back"), drawOf(6), bookReturnRows(), drawnFirst),
             lineGroup(QStringLiteral("her sulk at a low mood"), stage::OneRow, sulkRows())}};
}

} // namespace mascot
