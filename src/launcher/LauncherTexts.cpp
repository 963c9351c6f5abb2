/*
 * Holds her replies for each thing the launcher opens as ReplyRow tables, keyed 0 to 5, each with
 * its voice. It also holds the texts logged while she is busy, the fetch's thirteen reports in an
 * ordinary-page and a home-page column, the bar's captions and the save-failure line. Each
 * accessor returns a fixed six-row span over its static table, so the callers draw from exactly
 * keys 0 to 5.
 */
#include "launcher/LauncherTexts.h"

namespace launcher::lines {
namespace {

using forms::Voice;

// clang-format off
constexpr stage::ReplyRow HomePage[] = {
    {.key = 0, .line = u"ブラウザーを起動し、みるねちゃんの休日にアクセスしまーす", .voice = Voice::Arigatou},
    {.key = 1, .line = u"あ・・はい・・・みるねちゃんの休日にアクセスしますね☆", .voice = Voice::Hai},
    {.key = 2, .line = u"ちょっと待って下さいね・・・みるねちゃんの休日にジャンプします", .voice = Voice::Un},
    {.key = 3, .line = u"ブラウザーを起動して、みるねちゃんの休日へアクセスします！", .voice = Voice::Arigatou},
    {.key = 4, .line = u"インターネット経由でみるねちゃんの休日へアクセスします！", .voice = Voice::Arigatou},
    {.key = 5, .line = u"みるねちゃんの休日は更新しているのでしょうか（＾＾", .voice = Voice::Un},
};

// The mail-to-the-author item; the keys follow the row order 0 to 5.
constexpr stage::ReplyRow MakerMail[] = {
    {.key = 0, .line = u"べるもりね・みるねちゃんへの御意見・ご要望をお待ちしていまーす！", .voice = Voice::Arigatou},
    {.key = 1, .line = u"バグ、その他お気軽に御連絡下さいね", .voice = Voice::Hai},
    {.key = 2, .line = u"ちょっと待って下さいね・・・メーラーを起動します　作者へ何か御意見をどうぞ～", .voice = Voice::Un},
    {.key = 3, .line = u"何か御要望等ありましたら、メールして下さいね・・・", .voice = Voice::Arigatou},
    {.key = 4, .line = u"メーラーを起動します　感想お待ちしておりまーす・・・", .voice = Voice::Arigatou},
    {.key = 5, .line = u"うん、メーラーを起動しますね　お気軽にどうぞ～", .voice = Voice::Un},
};

// The manual item.
constexpr stage::ReplyRow Manual[] = {
    {.key = 0, .line = u"べるもりね・みるねちゃんの説明書を表示します～", .voice = Voice::Hai},
    {.key = 1, .line = u"分かりました・・・本ソフトの説明書を表示いたします♪", .voice = Voice::Wakattawa},
    {.key = 2, .line = u"うん・・・ソフトの説明書を表示します～", .voice = Voice::Un},
    {.key = 3, .line = u"分からない事が有りましたら、こちらをごらん下さいね", .voice = Voice::Omatase},
    {.key = 4, .line = u"くすくす　ソフトの説明書を表示しますので一度見てくださいね☆", .voice = Voice::Aha},
    {.key = 5, .line = u"じゃあ、ソフトの説明書を表示しますーー", .voice = Voice::Un},
};

// Replies for starting the bar; key 4 plays with Voice::None.
constexpr stage::ReplyRow Launcher[] = {
    {.key = 0, .line = u"了解！べるもりねランチャーを発進します", .voice = Voice::Wakattawa},
    {.key = 1, .line = u"はーい！ランチャーを起動します", .voice = Voice::Hai},
    {.key = 2, .line = u"ちょっと待って下さいね・・・はい、どうぞ☆", .voice = Voice::Un},
    {.key = 3, .line = u"分かったわ、起動・・・しました・・・", .voice = Voice::Wakattawa},
    {.key = 4, .line = u"ランチャー起動ミュージック！あれ？無かったっけ？・・・", .voice = Voice::None},
    {.key = 5, .line = u"はい！　みるねちゃん特製ランチャー発進しました", .voice = Voice::Hai},
};

// A web address opened from an entry.
constexpr stage::ReplyRow WebPage[] = {
    {.key = 0, .line = u"ブラウザーを起動し、インターネットにアクセスしまーす", .voice = Voice::Wakattawa},
    {.key = 1, .line = u"あ・・はい・・・指定ＵＲＬへアクセスしますね☆", .voice = Voice::Hai},
    {.key = 2, .line = u"ちょっと待って下さいね・・・指定ＵＲＬへジャンプします", .voice = Voice::Omatase},
    {.key = 3, .line = u"ブラウザーを起動して、インターネットへアクセスします！", .voice = Voice::Omatase},
    {.key = 4, .line = u"インターネット経由で指定されたサイトへアクセスします！　楽しみですね", .voice = Voice::Aha},
    {.key = 5, .line = u"お気に入りのサイトは更新しているのでしょうか（＾＾", .voice = Voice::Un},
};

// A mail address opened from an entry.
constexpr stage::ReplyRow Mail[] = {
    {.key = 0, .line = u"ＯＫ！　登録したアドレスにメールを送信します", .voice = Voice::Wakattawa},
    {.key = 1, .line = u"あ・・はーーい・・・メールするんですね☆", .voice = Voice::Hai},
    {.key = 2, .line = u"ちょっと待って下さいね・・・どんなメールを書くんですか？？", .voice = Voice::Omatase},
    {.key = 3, .line = u"メーラーを起動して、指定アドレスへメールします！", .voice = Voice::Omatase},
    {.key = 4, .line = u"メールするんですか？　どんな返事が来るか、楽しみですね", .voice = Voice::Aha},
    {.key = 5, .line = u"うん、メールの送信準備ＯＫでーーーすっ！！（＾＾", .voice = Voice::Un},
};

// The fetch's reports, by state; our home page's say whose page it is.
constexpr const char16_t* FetchStates[13][2] = {
    {u"状態についての報告はありません", u"＜みるねちゃんの休日＞状態についての報告はありません"},
    {u"指定されたホスト コンピュータの IP アドレスを調べています", u"＜みるねちゃんの休日＞ホスト コンピュータの IP アドレスを調べています"},
    {u"指定されたホスト コンピュータの IP アドレスを見つけました", u"＜みるねちゃんの休日＞ IP アドレスを見つけました"},
    {u"ホスト コンピュータとの接続処理を行っています", u"＜みるねちゃんの休日＞ホスト コンピュータとの接続処理を行っています"},
    {u"指定したＷＷＷサーバーと正常に接続しました", u"＜みるねちゃんの休日＞ＷＷＷサーバーと正常に接続しました"},
    {u"ホスト コンピュータに要求を送信しています", u"＜みるねちゃんの休日＞ホスト コンピュータに要求を送信しています"},
    {u"要求を正常に送信しました", u"＜みるねちゃんの休日＞要求を正常に送信しました"},
    {u"ＷＷＷサーバーからデータをダウンロードしています～", u"＜みるねちゃんの休日＞ＷＷＷサーバーからデータをダウンロードしています～"},
    {u"ＷＷＷサーバーからデータを正常にダウンロードしました☆", u"＜みるねちゃんの休日＞ＷＷＷサーバーからデータを正常にダウンロードしました☆"},
    {u"ホスト コンピュータとの接続を解除しています", u"＜みるねちゃんの休日＞ホスト コンピュータとの接続を解除しています"},
    {u"ホスト コンピュータとの接続を正常に解除しました", u"＜みるねちゃんの休日＞ホスト コンピュータとの接続を正常に解除しました"},
    {u"コンピュータとの通信中にエラーが発生しました", u"＜みるねちゃんの休日＞コンピュータとの通信中にエラーが発生しました"},
    {u"要求処理が完了し、すべてのデータが受信されました", u"＜みるねちゃんの休日＞要求処理が完了し、すべてのデータが受信されました"},
};
// clang-format on

} // namespace

// The span's fixed extent of 6 must match the array's length, so a table with a seventh row, or
// with only five, fails to compile.
SixLines homePageLines() { return SixLines(HomePage); }
SixLines makerMailLines() { return SixLines(MakerMail); }
SixLines manualLines() { return SixLines(Manual); }
SixLines launcherLines() { return SixLines(Launcher); }
SixLines webPageLines() { return SixLines(WebPage); }
SixLines mailLines() { return SixLines(Mail); }

// Logged in place of her line while she is busy.
const QString WebPageBusyLog = QStringLiteral("＜指定サイトへアクセスします＞");
const QString MailBusyLog = QStringLiteral("＜指定アドレスへメールを送信します＞");

// Rows 0 to 12 match the fetch's states; any other state gives an empty string. Column 1 is used
// only for the home page, so for state 2 the home page gets its shorter report.
QString fetchStateLine(int state, bool homePage) {
    if (state < 0 || state > 12) return {};
    return QString::fromUtf16(FetchStates[state][homePage ? 1 : 0]);
}

// The caption the bar returns to after its timers run out or on the page button.
const QString BarCaption = QStringLiteral("Velmorine Launcher");
const QString PageCaption = QStringLiteral("Menu ");
// Left in place by entry mouse moves until LaunchHyouzi resets the caption.
const QString DeletedCaption = QStringLiteral("登録を解除しました");
// Followed by the entry's title in delete mode, so no space is added by the caller.
const QString DeletePrompt = QStringLiteral("登録を解除します ");
const QString DeleteModeCaption = QStringLiteral("登録解除モード");

// Our own line for a failed save of the launcher files.
const QString SaveFailed =
    QStringLiteral("あれ・・・ランチャーの登録を保存できませんでした（＾＾；　今は覚えておきますね");

} // namespace launcher::lines
