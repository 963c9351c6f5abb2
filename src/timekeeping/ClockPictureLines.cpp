/*
 * Holds the four tables of her answers to a click on the clock picture, one for each pair of mood
 * (willing or not) and of what she was doing (reading or free), each six rows keyed 0 to 5, and
 * the clock's tool-tip text. ClockPicture draws a key of six from the reading table or the free
 * table of the chosen mood; clockPictureFamily lists the same four tables for the lines tool, with
 * the menu each free answer leads to.
 */
#include "timekeeping/ClockPictureLines.h"

namespace timekeeping {

using forms::Voice;
using stage::Face;
using stage::ReplyRow;

// Every row has Face::None: these are said while she puts the book away; keys 2 and the shared
// lines come from the tool bar's own tables.
std::span<const ReplyRow> clockInterruptedRows() {
    // clang-format off
    static const std::array<ReplyRow, 6> rows{{
        {0, -1, Face::None, u"あらっ　なんですか？ みるねちゃんコールの設定ですか？", Voice::None},
        {1, -1, Face::None, u"・・・ちょっと待って下さいね　みるねちゃんコールの設定をするんですか？", Voice::Omatase},
        {2, -1, Face::None, mascot::DidYouCallLine, Voice::None},
        {3, -1, Face::None, u"はーーい　本しまいますのでちょっと待って下さいね　みるねちゃんコールの設定をするんですか？", Voice::Omatase},
        {4, -1, Face::None, u"あ　すいません　おまたせしましたっ！　みるねちゃんコールの設定をするんですか？", Voice::Wakattawa},
        {5, -1, Face::None, u"何か御用ですか？{name}みるねちゃんコールの設定をするんですか？", Voice::Aha},
    }};
    // clang-format on
    return rows;
}

// Unlike the reading rows, each free row sets her face, and keys 2 to 5 add a voice.
std::span<const ReplyRow> clockAgreeRows() {
    // clang-format off
    static const std::array<ReplyRow, 6> rows{{
        {0, -1, Face::Syaberi1, u"えーーと、それじゃあ何時にお呼びしましょうか？", Voice::None},
        {1, -1, Face::Nikottosuru2, u"みるねちゃんコールを使うのですね　何時に呼べばいいのですか？", Voice::None},
        {2, -1, Face::Nikottosuru, u"はーい　みるねちゃんコールですね　何時に呼びましょうか　{name}", Voice::Hai},
        {3, -1, Face::Nikottosuru2, u"しょうがないなー（笑）　それじゃ何時に呼べばいいんです？", Voice::Ahaha},
        {4, -1, Face::Syaberi1, u"ＯＫ！{name}何時に呼びましょうか？", Voice::Un},
        {5, -1, Face::Nikottosuru2, u"くすくす　今日は機嫌がいいから言う事聞いちゃいます　{name}・・・で何時に呼びますか？", Voice::Wakattawa},
    }};
    // clang-format on
    return rows;
}

// Every row has Voice::None as well as Face::None: found reading and unwilling, she neither shows
// a face nor speaks aloud.
std::span<const ReplyRow> clockReluctantRows() {
    // clang-format off
    static const std::array<ReplyRow, 6> rows{{
        {0, -1, Face::None, mascot::WasReadingLine, Voice::None},
        {1, -1, Face::None, u"・・・えーーーみるねちゃんコールの設定をするの？", Voice::None},
        {2, -1, Face::None, mascot::NotKeenLine, Voice::None},
        {3, -1, Face::None, u"あれ　みるねちゃんコールの設定をするんですか？", Voice::None},
        {4, -1, Face::None, u"みるねちゃんコールの設定をするんですか？　・・・・", Voice::None},
        {5, -1, Face::None, u"何か御用ですか？{name}みるねちゃんコールの設定をするんですか？", Voice::None},
    }};
    // clang-format on
    return rows;
}

// Four rows show the sulking face, key 0 the dazed one and key 4 plain talking; several lines are
// shared with the tool bar's refusals.
std::span<const ReplyRow> clockRefusalRows() {
    // clang-format off
    static const std::array<ReplyRow, 6> rows{{
        {0, -1, Face::Metenninaru, mascot::NotInTheMoodLine, Voice::None},
        {1, -1, Face::Punpunsuru, mascot::SulkingLine, Voice::None},
        {2, -1, Face::Punpunsuru, u"みるねちゃんコールですね　今は使用できませーーん　{name}", Voice::None},
        {3, -1, Face::Punpunsuru, mascot::CallLaterLine, Voice::None},
        {4, -1, Face::Syaberi1, u"みるねちゃんコールは現在使用不可です　{name}", Voice::None},
        {5, -1, Face::Punpunsuru, mascot::ButLine, Voice::None},
    }};
    // clang-format on
    return rows;
}

// The hour and minute are plain digits without padding: 7 and 5 give "みるねちゃんコール設定 7時5分".
QString callTip(bool armed, int hour, int minute) {
    // Unarmed, hour and minute are ignored; this text uses a full-width blank, the armed one a
    // half-width blank.
    if (!armed) return QStringLiteral("みるねちゃんコール設定　なし");
    return QStringLiteral("みるねちゃんコール設定 ") + QString::number(hour) + QStringLiteral("時") +
           QString::number(minute) + QStringLiteral("分");
}

stage::LineFamily clockPictureFamily() {
    using stage::drawOf;
    using stage::lineGroup;
    // The arrows name the menus TokeiGazou_Click offers after a free answer: Talk50 when willing,
    // mOhanasi when unwilling.
    return {QStringLiteral("the clock picture"),
            {lineGroup(QStringLiteral("she puts the book away, willing"), drawOf(6), clockInterruptedRows()),
             lineGroup(QStringLiteral("she agrees"), drawOf(6), clockAgreeRows(),
                       QStringLiteral("-> Velmorine.Talk50 after the line")),
             lineGroup(QStringLiteral("she puts the book away, unwilling"), drawOf(6), clockReluctantRows()),
             lineGroup(QStringLiteral("she refuses"), drawOf(6), clockRefusalRows(),
                       QStringLiteral("-> Velmorine.mOhanasi after the line"))}};
}

} // namespace timekeeping
