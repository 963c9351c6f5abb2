/*
 * Constant lines and tip builders for the tool bar down the main window's left edge. Each toggle
 * has a two-row table looked up by key, Closed or Opened. The countdown button has four six-row
 * tables looked up by a draw, plus two notices, and some of their lines are shared constants that
 * another picture's answers reuse. The tip functions only format the numbers they are handed, so
 * callers must read the counts first. toolBarFamily lists every table, with how its rows are
 * keyed, for the lines tool.
 */
#include "mascot/ToolBarLines.h"

#include "stage/Actions.h"

namespace mascot {

using forms::Voice;
using stage::Face;
using stage::ReplyRow;
namespace kind = stage::kind;

// The bracketed lines are the program's own reports of what a button did; they go into the
// balloon and the log like any line of hers.
constexpr ToggleRows MemoToggle{
    {{Closed, -1, Face::None, u"＜メモを閉じました＞"}, {Opened, -1, Face::None, u"＜メモを開きました＞"}}};
constexpr ToggleRows SkdlToggle{
    {{Closed, -1, Face::None, u"＜ｽｹｼﾞｭｰﾙ帳を閉じました＞"}, {Opened, -1, Face::None, u"＜ｽｹｼﾞｭｰﾙ帳を開きました＞"}}};
// Keys follow the button, not the sound. Closed is said when the active image was showing, and
// closing turns sound on, so its text reports ON. Opened reports OFF, matching soundAct, which
// sets SoundFrag to 1 on open.
constexpr ToggleRows SoundToggle{{{Closed, -1, Face::None, u"＜効果音と音声をＯＮにしました＞"},
                                  {Opened, -1, Face::None, u"＜効果音と音声をＯＦＦにしました＞"}}};
constexpr ToggleRows LauncherToggle{{{Closed, -1, Face::None, u"＜ランチャーを終了しました＞"},
                                     {Opened, -1, Face::None, u"＜ランチャーを起動しました＞"}}};

std::span<const ReplyRow> countdownNoticeRows() {
    // Listed in key order, Busy 0 then Off 1. countdownAgree says Busy when her turn comes back
    // Refused, and countdownOff says Off.
    static constexpr ReplyRow rows[] = {{Busy, -1, Face::None, u"＜タイマーの設定を行います＞"},
                                        {Off, -1, Face::None, u"＜タイマーをＯＦＦにしました＞"}};
    return rows;
}

// Each ends as she says it: some with a half-width blank after the name.
const char16_t* const DidYouCallLine = u"あ　ごめんなさい　呼びました？{name} ";
// Draw 2 of the interrupted table uses DidYouCallLine. WasReadingLine and NotKeenLine sit at draws
// 0 and 2 of the reluctant table. The remaining four constants fill draws 0, 1, 3 and 5 of the
// refusal table.
const char16_t* const WasReadingLine = u"えーーーなんですか？今、本を読んでいたのに・・・・";
const char16_t* const NotKeenLine = u"なんだか　気が進まないなーー{name} ";
const char16_t* const NotInTheMoodLine = u"ごめんねー　今、そんな気分じゃないの・・・";
const char16_t* const SulkingLine = u"ぷんぷん・・・";
const char16_t* const CallLaterLine = u"もう少し待ってから呼んでくれませんか？";
const char16_t* const ButLine = u"えーーーだって・・・　{name}・・・";

// Said when she puts the book away willingly before agreeing. No row sets a face, and the lines
// tool marks the group as unlogged.
std::span<const ReplyRow> countdownInterruptedRows() {
    // clang-format off
    static const std::array<ReplyRow, 6> rows{{
        {0, -1, Face::None, u"ええと　なんですか？ みるねちゃんタイマーの設定ですか？", Voice::None},
        {1, -1, Face::None, u"・・・ちょっと待って下さいね　みるねちゃんタイマーの設定をするんですか？", Voice::None},
        {2, -1, Face::None, DidYouCallLine, Voice::None},
        {3, -1, Face::None, u"はーーい　本しまいますのでちょっと待って下さいね　みるねちゃんタイマーの設定をするんですか？", Voice::None},
        {4, -1, Face::None, u"あ　すいません　おまたせしましたっ！　みるねちゃんタイマーの設定をするんですか？", Voice::None},
        {5, -1, Face::None, u"何か御用ですか？{name}みるねちゃんタイマーの設定をするんですか？", Voice::None},
    }};
    // clang-format on
    return rows;
}

// Unlike the reading tables, each agreement row sets a face. None names a kind, because
// offerCountdownMenu sets the kind after her line is said.
std::span<const ReplyRow> countdownAgreeRows() {
    // clang-format off
    static const std::array<ReplyRow, 6> rows{{
        {0, -1, Face::Syaberi1, u"えーーと、それじゃあ何分後にお呼びしましょうか？", Voice::None},
        {1, -1, Face::Nikottosuru2, u"みるねちゃんタイマーを使うのですね　何分後に呼べばいいのですか？", Voice::None},
        {2, -1, Face::Nikottosuru, u"はーい　みるねちゃんタイマーですね　どれくらいしたら呼びましょうか　{name}", Voice::None},
        {3, -1, Face::Nikottosuru2, u"しょうがないなー（笑）　それじゃ何分後に呼べばいいんです？", Voice::None},
        {4, -1, Face::Syaberi1, u"ＯＫ！{name}どれくらいたったら呼びましょうか？", Voice::None},
        {5, -1, Face::Nikottosuru2, u"くすくす　今日は機嫌がいいから言う事聞いちゃいます　タイマーの設定ですね{name}・・・で何時に呼びますか？", Voice::None},
    }};
    // clang-format on
    return rows;
}

std::span<const ReplyRow> countdownReluctantRows() {
    // clang-format off
    static const std::array<ReplyRow, 6> rows{{
        {0, -1, Face::None, WasReadingLine, Voice::None},
        {1, -1, Face::None, u"・・・えーーーみるねちゃんタイマーの設定をするの？", Voice::None},
        {2, -1, Face::None, NotKeenLine, Voice::None},
        {3, -1, Face::None, u"あれ　みるねちゃんタイマーの設定をするんですか？", Voice::None},
        {4, -1, Face::None, u"みるねちゃんタイマーの設定をするんですか？　・・・・", Voice::None},
        {5, -1, Face::None, u"何か御用ですか？{name}みるねちゃんタイマーの設定をするんですか？", Voice::None},
    }};
    // clang-format on
    return rows;
}

// Every refusal row leaves kind mOhanasi. This is the same kind that countdownOff and
// TimerOff_Timer offer when they put the button back to rest.
std::span<const ReplyRow> countdownRefusalRows() {
    // clang-format off
    static const std::array<ReplyRow, 6> rows{{
        {0, -1, Face::Metenninaru, NotInTheMoodLine, Voice::None, kind::mOhanasi},
        {1, -1, Face::Punpunsuru, SulkingLine, Voice::None, kind::mOhanasi},
        {2, -1, Face::Punpunsuru, u"みるねちゃんタイマーですね　今は使用できませーーん　{name}", Voice::None, kind::mOhanasi},
        {3, -1, Face::Punpunsuru, CallLaterLine, Voice::None, kind::mOhanasi},
        {4, -1, Face::Syaberi1, u"みるねちゃんタイマーは現在使用不可です　{name}", Voice::None, kind::mOhanasi},
        {5, -1, Face::Punpunsuru, ButLine, Voice::None, kind::mOhanasi},
    }};
    // clang-format on
    return rows;
}

const TwoStateTips MemoTips{u"メモ　ＣＬＯＳＥ", u"メモ　ＯＰＥＮ"};
// As with SoundToggle, the normal image means sound on, so the normal tip reads ON and the active
// tip reads OFF.
const TwoStateTips SoundTips{u"効果音と音声　ＯＮ", u"効果音と音声　ＯＦＦ"};

// Four cases, chosen by which count is zero. For example, today 2 and tomorrow 0 gives today's
// count followed by the no-plans-tomorrow text. Both zero give a single no-plans text.
QString scheduleTip(qint64 today, qint64 tomorrow) {
    const QString k = QString::number(today);
    const QString a = QString::number(tomorrow);
    if (today == 0 && tomorrow == 0) return QStringLiteral("今日、明日の予定なし");
    if (today == 0) return QStringLiteral("今日の予定なし　明日の予定　") + a;
    if (tomorrow == 0) return QStringLiteral("今日の予定　") + k + QStringLiteral("　明日の予定なし");
    return QStringLiteral("今日の予定　") + k + QStringLiteral("　明日の予定　") + a;
}

// The counts are launcher entries of kinds 1 to 4, in that order, as launcherTipNow tallies them.
QString launcherTip(int folders, int files, int mails, int urls) {
    return QStringLiteral("登録データ　フォルダ ") + QString::number(folders) + QStringLiteral("　ファイル ") +
           QString::number(files) + QStringLiteral("　メールアドレス　") + QString::number(mails) +
           QStringLiteral("　ＵＲＬ　") + QString::number(urls);
}

QString countdownTip(bool running, int secondsLeft, int minutesChosen) {
    // Checked first: a stopped countdown shows no setting even when secondsLeft is nonzero.
    if (!running) return QStringLiteral("みるねちゃんタイマー設定　なし");
    // Zero seconds gives the time-is-up text, whatever minutesChosen holds.
    if (secondsLeft == 0) return QStringLiteral("みるねちゃんタイマー設定時間です！");
    const QString head = QStringLiteral("みるねちゃんタイマー設定　") + QString::number(minutesChosen);
    // Whole minutes, rounded down, as long as there is at least one.
    if (secondsLeft / 60 == 0)
        return head + QStringLiteral("分　あと ") + QString::number(secondsLeft) + QStringLiteral("秒でお呼びします");
    // For example, 125 seconds gives 125 / 60 = 2 in the about-minutes form, while 45 seconds
    // takes the seconds form above.
    return head + QStringLiteral("分　あと約 ") + QString::number(secondsLeft / 60) +
           QStringLiteral("分程でお呼びします");
}

// StateValue groups are keyed by a state of 0 or 1, and drawOf(6) groups by a draw of six. The
// string after each table is the note shown beside it.
stage::LineFamily toolBarFamily() {
    using stage::drawOf;
    using stage::lineGroup;
    using stage::StateValue;
    return {QStringLiteral("the tool bar"),
            {lineGroup(QStringLiteral("memo pad"), StateValue, MemoToggle, QStringLiteral("0 closed, 1 opened")),
             lineGroup(QStringLiteral("schedule book"), StateValue, SkdlToggle, QStringLiteral("0 closed, 1 opened")),
             lineGroup(QStringLiteral("sound"), StateValue, SoundToggle, QStringLiteral("0 closed, 1 opened")),
             lineGroup(QStringLiteral("launcher"), StateValue, LauncherToggle,
                       QStringLiteral("0 closed, also when the launcher closes; 1 opened")),
             lineGroup(QStringLiteral("the countdown: she puts the book away, willing"), drawOf(6),
                       countdownInterruptedRows(), QStringLiteral("unlogged")),
             lineGroup(QStringLiteral("the countdown: she agrees"), drawOf(6), countdownAgreeRows()),
             lineGroup(QStringLiteral("the countdown: she puts the book away, unwilling"), drawOf(6),
                       countdownReluctantRows()),
             lineGroup(QStringLiteral("the countdown: she refuses"), drawOf(6), countdownRefusalRows()),
             lineGroup(QStringLiteral("the countdown: busy, and switched off"), StateValue, countdownNoticeRows(),
                       QStringLiteral("0 busy, 1 off"))}};
}

} // namespace mascot
