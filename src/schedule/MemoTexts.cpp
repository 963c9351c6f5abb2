/*
 * Holds the memo pad's fixed words: window captions, the per-page item captions and heading
 * proposals, her notices, and the two tables of lines drawn when the pad is put away or handed
 * over at start-up. memoFamily groups those tables, plus the refusals shared with the schedule
 * book, for the lines tool.
 */
#include "schedule/MemoTexts.h"
#include "schedule/ScheduleLines.h"

namespace schedule::memo {

using enum forms::Voice;

// clang-format off
const QString Caption = QStringLiteral("Memo");
const QString HeadingCaption = QStringLiteral("メモの見出し");
const QString OkCaption = QStringLiteral("OK");
const QString SettingCaption = QStringLiteral("設定");
// Joins a submenu's caption to its item's in the user's logged line, as setOpenAtStart and
// memHiraku_Click build it.
const QString Separator = QStringLiteral("---");

// Indexed by page 0 to 6; captionItem falls back to the page's entry when its heading is empty.
const std::array<QString, 7> DesignCaptions = {
    QStringLiteral("１．ここが見出しです"), QStringLiteral("２．"), QStringLiteral("３．"), QStringLiteral("４．"),
    QStringLiteral("５．"), QStringLiteral("６．"), QStringLiteral("７．"),
};
// MemoCaption_Form_Load puts the open page's entry into the heading box.
const std::array<QString, 7> HeadingProposals = {
    QStringLiteral("１．"), QStringLiteral("２．"), QStringLiteral("３．"), QStringLiteral("４．"),
    QStringLiteral("５．"), QStringLiteral("６．"), QStringLiteral("７．"),
};

// Shared by most notices; SavedNotice and SaveFailedNotice use {8, 9} instead.
constexpr stage::Counters Plain{3, 5};

// Indexed by the page number memHiraku_Click opens.
const std::array<stage::ReplyRow, 7> OpenNotices = {{
    {.line = u"＜メモの１ページ目を開きます＞", .counters = Plain},
    {.line = u"＜メモの２ページ目を開きます＞", .counters = Plain},
    {.line = u"＜メモの３ページ目を開きます＞", .counters = Plain},
    {.line = u"＜メモの４ページ目を開きます＞", .counters = Plain},
    {.line = u"＜メモの５ページ目を開きます＞", .counters = Plain},
    {.line = u"＜メモの６ページ目を開きます＞", .counters = Plain},
    {.line = u"＜メモの７ページ目を開きます＞", .counters = Plain},
}};
const stage::ReplyRow SavedNotice{.line = u"＜メモを上書き保存しました＞", .counters = {8, 9}};
const stage::ReplyRow HeadingNotice{.line = u"＜メモの見出しを変更します＞", .counters = Plain};
const stage::ReplyRow HeadingSavedNotice{.line = u"＜メモの見出しを保存しました＞", .counters = Plain};
const stage::ReplyRow OpenAtStartNotice{.line = u"＜起動時にメモを開くように設定しました＞", .counters = Plain};
const stage::ReplyRow NotAtStartNotice{.line = u"＜起動時にメモを開かないように設定しました＞", .counters = Plain};
const stage::ReplyRow ClosedNotice{.line = u"＜メモを閉じました＞", .counters = Plain};
// Said after a failed menu save and by SaveMemoPage whenever its write fails.
const stage::ReplyRow SaveFailedNotice{.line = u"＜メモを保存できませんでした　書いた内容はメモに残っています＞", .counters = {8, 9}};

// memKaesu_Click draws one of the six with drawRow(app, PutAwayRows, 6); each key equals its
// index.
const std::array<stage::ReplyRow, 6> PutAwayRows = {{
    {.key = 0, .line = u"あ・・・メモをしまえばいいんですね　分かりました！", .voice = Wakattawa},
    {.key = 1, .line = u"はい！分かりました　何かいいｱｲﾃﾞｱは浮かびました？", .voice = Hai},
    {.key = 2, .line = u"それじゃあしまっておきますから・・・また必要な時は言って下さいね"},
    {.key = 3, .line = u"くすくす　どんな事が書いてあるのかしら　今度教えて下さいね", .voice = Aha},
    {.key = 4, .line = u"えーーと、じゃあここにしまっておきますね{name}"},
    {.key = 5, .line = u"もう・・・人使いが荒いんだから・・・なんてね{name}"},
}};

// Drawn the same way, one of six, by MemoOsirase_Timer.
const std::array<stage::ReplyRow, 6> ReminderRows = {{
    {.key = 0, .line = u"あ・・・そうそう・・・メモを見たいって言ってましたよね　はーい　どうぞ"},
    {.key = 1, .line = u"えーーと　これこれ・・・このメモ見たいんでしたよね？どうぞっ！！"},
    {.key = 2, .line = u"・・・・っと、そういえばメモを見せるよう言ってましたっけ？確か・・・これでしょ！！"},
    {.key = 3, .line = u"最初にメモを見せるよういってましたよね？{name}　はい　これでーす！"},
    {.key = 4, .line = u"あ・・・思い出した！メモを見たいって言ってましたね　はい　これです！！"},
    {.key = 5, .line = u"えーーと、そうそうメモを最初に開いておかなきゃいけないんでした　忘れるところだったわ！"},
}};
// clang-format on

stage::LineFamily memoFamily() {
    using stage::drawOf;
    using stage::lineGroup;
    // Each group draws one of six rows; the last two groups also carry a note string.
    return {QStringLiteral("the memo pad"),
            {lineGroup(QStringLiteral("メモを返す: she puts it away, willing"), drawOf(6), PutAwayRows),
             lineGroup(QStringLiteral("メモを返す: she refuses"), drawOf(6), lines::PutAwayRefusalRows,
                       QStringLiteral("every book handed back; reading, the interruption lines with 1 and 4 KoeOmatase")),
             lineGroup(QStringLiteral("MemoOsirase: she hands it over at start-up"), drawOf(6), ReminderRows,
                       QStringLiteral("her line alone is logged"))}};
}

} // namespace schedule::memo
