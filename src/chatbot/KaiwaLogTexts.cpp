/*
 * Holds her lines for the log viewer as constant row tables and hands them out as spans. The
 * handlers draw one row from each four-row table, and take the lines said as they stand from
 * saidRows by their SaidRow index. logViewerFamily groups all four tables for the lines tool, with
 * how each one is chosen.
 */
#include "chatbot/KaiwaLogTexts.h"

namespace chatbot::kaiwalog {
namespace {

using stage::Face;
using stage::Voice;
// This kind is given to every row of the three drawn tables.
constexpr qint16 Ohanasi = stage::kind::mOhanasi;

// clang-format off
constexpr stage::ReplyRow NoFile[] = {
    {.key = 0, .face = Face::Syaberi1,    .line = u"ごめんなさい　会話ファイルを選択してからＯＫを押して下さいね", .kind = Ohanasi},
    {.key = 1, .face = Face::Ureiwo,      .line = u"済みません・・　会話ファイルをどれか選択してからお願いします", .kind = Ohanasi},
    {.key = 2, .face = Face::Uruurusuru,  .line = u"会話ファイルを選ばないと登録できないの・・あわわーー", .kind = Ohanasi},
    {.key = 3, .face = Face::Nikottosuru, .line = u"会話ファイルを選択してからＯＫを押してくださいっ！", .voice = Voice::Aha, .kind = Ohanasi},
};

// The keys run 0 to 3, as the row positions do.
constexpr stage::ReplyRow Loaded[] = {
    {.key = 0, .face = Face::Syaberi1,     .line = u"会話ファイルを読み込みました！・・・", .voice = Voice::Hai, .kind = Ohanasi},
    {.key = 1, .face = Face::Nikottosuru2, .line = u"会話ファイルを今読み込みました・・・", .voice = Voice::Ahaha, .kind = Ohanasi},
    {.key = 2, .face = Face::Nikottosuru2, .line = u"えっと、会話ファイルを読みこみました～・・・", .voice = Voice::Un, .kind = Ohanasi},
    {.key = 3, .face = Face::Nikottosuru,  .line = u"会話ファイルを読み込みましたよ～・・・", .voice = Voice::Wakattawa, .kind = Ohanasi},
};

constexpr stage::ReplyRow Close[] = {
    {.key = 0, .face = Face::Syaberi1,        .line = u"了解しました　ウインドウを閉じます☆", .voice = Voice::Hai, .kind = Ohanasi},
    {.key = 1, .face = Face::Kamiwokakiageru, .line = u"あれ？　会話ログを開かないんですねー", .voice = Voice::Aha, .kind = Ohanasi},
    {.key = 2, .face = Face::Uruurusuru,      .line = u"じゃまた会話ログを見たくなったら、おっしゃって下さいませ", .voice = Voice::Gaan, .kind = Ohanasi},
    {.key = 3, .face = Face::Uruurusuru,      .line = u"会話ログを開くっていったのに～～（泣）", .voice = Voice::Gaan, .kind = Ohanasi},
};
// clang-format on

} // namespace

// Each span is over a static array, so it stays valid for the program's life.
std::span<const stage::ReplyRow> noFileRows() { return NoFile; }
std::span<const stage::ReplyRow> loadedRows() { return Loaded; }
std::span<const stage::ReplyRow> closeRows() { return Close; }

// Each row's key equals its SaidRow value and its position. The OK handler's subspan of one row at
// ReadingFileChosenRow or ReadingNoFileRow depends on that order.
std::span<const stage::ReplyRow> saidRows() {
    static constexpr stage::ReplyRow Said[] = {
        {.key = ReadingNoFileRow, .line = ReadingNoFile, .voice = stage::Voice::Omatase},
        {.key = ReadingFileChosenRow, .line = ReadingFileChosen, .voice = stage::Voice::Omatase},
        {.key = ClosingBusyRow, .line = ClosingBusy},
    };
    return Said;
}

stage::LineFamily logViewerFamily() {
    using stage::drawOf;
    using stage::lineGroup;
    // drawOf(4) matches the four rows of each drawn table; the last group is chosen by state, not
    // drawn.
    return {QStringLiteral("the log viewer"),
            {lineGroup(QStringLiteral("OK with no log chosen"), drawOf(4), noFileRows()),
             lineGroup(QStringLiteral("OK, the log loaded"), drawOf(4), loadedRows()),
             lineGroup(QStringLiteral("閉じる"), drawOf(4), closeRows()),
             lineGroup(QStringLiteral("said as they stand"), stage::StateValue, saidRows(),
                       QStringLiteral("0 and 1: OK while she reads, no log or a log chosen (the book closes); 2: 閉じる while "
                                      "she is busy"))}};
}

} // namespace chatbot::kaiwalog
