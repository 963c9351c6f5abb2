/*
 * Holds the fixed reply lines for the chat window's typed commands that open the memo, the
 * schedule, the launcher, the manual and a mail to the author, and gathers them into one named
 * family for the lines tool. The memo, schedule and mail tables are local; the launcher and manual
 * rows are taken from the launcher's own texts. chatCommandFamily pairs each group name with a
 * draw of six and that group's rows.
 */
#include "chatbot/ChatCommandLines.h"

#include "launcher/LauncherTexts.h"

namespace chatbot {
namespace {

using forms::Voice;

// Keys run 0 to 5 in row order, matching the six slots a draw of six picks from; a row without
// .voice keeps the field's default.
constexpr stage::ReplyRow Memo[6] = {
    {.key = 0, .line = u"あ、メモを見たいんですね　{name}？　何かいいｱｲﾃﾞｱでも浮かんだんですか？"},
    {.key = 1, .line = u"メモ帳ですね　ちょっと待って下さい・・・ごそごそ"},
    {.key = 2, .line = u"はい、メモ帳ですね！　今お持ちします☆", .voice = Voice::Hai},
    {.key = 3, .line = u"お待たせしました～　忘れないうちに書き留めておきましょうね", .voice = Voice::Omatase},
    {.key = 4, .line = u"思いついた事は、すぐにメモするのが一番ですよ（＾＾"},
    {.key = 5, .line = u"ごそごそ・・・あっ、これこれ！このメモですね！", .voice = Voice::Wakattawa},
};

constexpr stage::ReplyRow Schedule[6] = {
    {.key = 0, .line = u"うん、スケジュール帳ですね　ちょっと待って下さいね", .voice = Voice::Un},
    {.key = 1, .line = u"はい、スケジュール帳を開きますね☆　予定はちゃんと書いてありますか？", .voice = Voice::Hai},
    {.key = 2, .line = u"お待たせしました　今日の予定もしっかり確認しましょうね☆", .voice = Voice::Omatase},
    {.key = 3, .line = u"お待たせしました～　スケジュール帳、持ってきましたよ（＾＾", .voice = Voice::Omatase},
    {.key = 4, .line = u"えっと、　分かりました　こちらに書き込んで下さいね。起動時に開きたい時は設定しておいて下さいね。", .voice = Voice::Un},
    {.key = 5, .line = u"ごそごそ・・・ありました！　大事な予定、忘れないで下さいね～"},
};

constexpr stage::ReplyRow Mail[6] = {
    {.key = 0, .line = u"はい、作者さんへのメールですね　ご意見・ご感想、お待ちしてます☆", .voice = Voice::Hai},
    {.key = 1, .line = u"分かりました～　メーラーを起動しますね", .voice = Voice::Wakattawa},
    {.key = 2, .line = u"うん、作者さんにメールするんですね　バグの報告も大歓迎ですよ（＾＾；", .voice = Voice::Un},
    {.key = 3, .line = u"はい、お待たせしました　作者のとるてさん宛にメールしますね", .voice = Voice::Omatase},
    {.key = 4, .line = u"あはっ、作者さん、きっと喜びますよ～　お気軽にどうぞ☆", .voice = Voice::Aha},
    {.key = 5, .line = u"うん・・・メールの準備ができました　何を書くんですか？", .voice = Voice::Un},
};

} // namespace

// The six-row array converts straight to the fixed-size span; a table of any other length would
// not compile here.
CommandLines memoLines() { return Memo; }
CommandLines scheduleLines() { return Schedule; }
// The launcher and the manual are opened with the same six lines from the chat window as from
// her menu.
CommandLines launcherLines() { return launcher::lines::launcherLines(); }
CommandLines manualLines() { return launcher::lines::manualLines(); }
CommandLines mailLines() { return Mail; }

stage::LineFamily chatCommandFamily() {
    using stage::drawOf;
    using stage::lineGroup;
    // Five groups, each with its own name, a draw of six to match its six rows, and the rows
    // themselves.
    return {QStringLiteral("chat commands"),
            {lineGroup(QStringLiteral("ChatOpenMemo"), drawOf(6), memoLines()),
             lineGroup(QStringLiteral("ChatOpenSchedule"), drawOf(6), scheduleLines()),
             lineGroup(QStringLiteral("ChatStartLauncher"), drawOf(6), launcherLines()),
             lineGroup(QStringLiteral("ChatOpenManual"), drawOf(6), manualLines()),
             lineGroup(QStringLiteral("ChatMailAuthor"), drawOf(6), mailLines())}};
}

} // namespace chatbot
