/*
 * Holds her spoken lines for each thing the launcher opens, six to a table, each with the voice
 * that plays with it. There are also the words logged while she is busy, the fetch's reports by
 * state and the bar's captions. Each accessor hands out a view over one static table;
 * fetchStateLine picks a report by state and by page.
 */
#include "launcher/LauncherLines.h"

namespace launcher::lines {
namespace {

using forms::Voice;
using stage::VoicedLine;

// clang-format off
constexpr VoicedLine HomePage[] = {
    {u"ブラウザーを起動し、みるねちゃんの休日にアクセスしまーす", Voice::Arigatou},
    {u"あ・・はい・・・みるねちゃんの休日にアクセスしますね☆", Voice::Hai},
    {u"ちょっと待って下さいね・・・みるねちゃんの休日にジャンプします", Voice::Un},
    {u"ブラウザーを起動して、みるねちゃんの休日へアクセスします！", Voice::Arigatou},
    {u"インターネット経由でみるねちゃんの休日へアクセスします！", Voice::Arigatou},
    {u"みるねちゃんの休日は更新しているのでしょうか（＾＾", Voice::Un},
};

// Lines for opening a mail to the author from her menu.
constexpr VoicedLine MakerMail[] = {
    {u"べるもりね・みるねちゃんへの御意見・ご要望をお待ちしていまーす！", Voice::Arigatou},
    {u"バグ、その他お気軽に御連絡下さいね", Voice::Hai},
    {u"ちょっと待って下さいね・・・メーラーを起動します　作者へ何か御意見をどうぞ～", Voice::Un},
    {u"何か御要望等ありましたら、メールして下さいね・・・", Voice::Arigatou},
    {u"メーラーを起動します　感想お待ちしておりまーす・・・", Voice::Arigatou},
    {u"うん、メーラーを起動しますね　お気軽にどうぞ～", Voice::Un},
};

// Lines for showing the software's manual.
constexpr VoicedLine Manual[] = {
    {u"べるもりね・みるねちゃんの説明書を表示します～", Voice::Hai},
    {u"分かりました・・・本ソフトの説明書を表示いたします♪", Voice::Wakattawa},
    {u"うん・・・ソフトの説明書を表示します～", Voice::Un},
    {u"分からない事が有りましたら、こちらをごらん下さいね", Voice::Omatase},
    {u"くすくす　ソフトの説明書を表示しますので一度見てくださいね☆", Voice::Aha},
    {u"じゃあ、ソフトの説明書を表示しますーー", Voice::Un},
};

// Lines for starting the launcher bar; the fifth plays with no voice.
constexpr VoicedLine Launcher[] = {
    {u"了解！べるもりねランチャーを発進します", Voice::Wakattawa},
    {u"はーい！ランチャーを起動します", Voice::Hai},
    {u"ちょっと待って下さいね・・・はい、どうぞ☆", Voice::Un},
    {u"分かったわ、起動・・・しました・・・", Voice::Wakattawa},
    {u"ランチャー起動ミュージック！あれ？無かったっけ？・・・", Voice::None},
    {u"はい！　みるねちゃん特製ランチャー発進しました", Voice::Hai},
};

// Lines for a web address registered in a launcher entry.
constexpr VoicedLine WebPage[] = {
    {u"ブラウザーを起動し、インターネットにアクセスしまーす", Voice::Wakattawa},
    {u"あ・・はい・・・指定ＵＲＬへアクセスしますね☆", Voice::Hai},
    {u"ちょっと待って下さいね・・・指定ＵＲＬへジャンプします", Voice::Omatase},
    {u"ブラウザーを起動して、インターネットへアクセスします！", Voice::Omatase},
    {u"インターネット経由で指定されたサイトへアクセスします！　楽しみですね", Voice::Aha},
    {u"お気に入りのサイトは更新しているのでしょうか（＾＾", Voice::Un},
};

// Lines for a mail address registered in a launcher entry.
constexpr VoicedLine Mail[] = {
    {u"ＯＫ！　登録したアドレスにメールを送信します", Voice::Wakattawa},
    {u"あ・・はーーい・・・メールするんですね☆", Voice::Hai},
    {u"ちょっと待って下さいね・・・どんなメールを書くんですか？？", Voice::Omatase},
    {u"メーラーを起動して、指定アドレスへメールします！", Voice::Omatase},
    {u"メールするんですか？　どんな返事が来るか、楽しみですね", Voice::Aha},
    {u"うん、メールの送信準備ＯＫでーーーすっ！！（＾＾", Voice::Un},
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

// Returns a view over the static table; the rows are not copied.
SixLines homePageLines() { return SixLines(HomePage); }
SixLines makerMailLines() { return SixLines(MakerMail); }
SixLines manualLines() { return SixLines(Manual); }
SixLines launcherLines() { return SixLines(Launcher); }
SixLines webPageLines() { return SixLines(WebPage); }
SixLines mailLines() { return SixLines(Mail); }

const QString WebPageBusyLog = QStringLiteral("＜指定サイトへアクセスします＞");
const QString MailBusyLog = QStringLiteral("＜指定アドレスへメールを送信します＞");

// A state outside 0 to 12 gives an empty string; state 4 on the home page gives row 4's second
// column.
QString fetchStateLine(int state, bool homePage) {
    if (state < 0 || state > 12) return {};
    return QString::fromUtf16(FetchStates[state][homePage ? 1 : 0]);
}

const QString BarCaption = QStringLiteral("Velmorine Launcher");
const QString PageCaption = QStringLiteral("Menu ");
const QString DeletedCaption = QStringLiteral("登録を解除しました");
const QString DeletePrompt = QStringLiteral("登録を解除します ");
const QString DeleteModeCaption = QStringLiteral("登録解除モード");

// Said when the files could not be written; the entries remain in memory.
const QString SaveFailed =
    QStringLiteral("あれ・・・ランチャーの登録を保存できませんでした（＾＾；　今は覚えておきますね");

} // namespace launcher::lines
