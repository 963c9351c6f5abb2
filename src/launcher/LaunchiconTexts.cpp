/*
 * Holds the registration window's texts. The four kinds share one table, indexed by kind minus 1,
 * for the frame wording, the title prompt, the proposed title and the bar's caption after
 * registering. Any kind outside 1..4 falls back to the folder row.
 */
#include "launcher/LaunchiconTexts.h"

#include <array>

namespace launcher::lines {
namespace {

// One row per kind. `title` is the text proposed for the title box and is empty for folders and
// files.
struct KindTexts {
    const char16_t* wording;
    const char16_t* prompt;
    const char16_t* title;
    const char16_t* registered;
};

// clang-format off
constexpr std::array<KindTexts, 4> Kinds = {{
    {u" にフォルダを登録する", u"フォルダにタイトルをつける", u"", u"フォルダを登録しました"},
    {u" にファイルを登録する", u"ファイルにタイトルをつける", u"", u"ファイルを登録しました"},
    {u" にメールアドレスを登録する", u"メールアドレスにタイトルをつける", u"○○○さんへメール", u"メールアドレスを登録しました"},
    {u" にＵＲＬを登録する", u"ＵＲＬにタイトルをつける", u"○○○へリンク", u"ＵＲＬを登録しました"},
}};
// clang-format on

const KindTexts& of(int kind) { return Kinds[static_cast<size_t>(kind >= 1 && kind <= 4 ? kind - 1 : 0)]; }

} // namespace

const QString LaunchiconCaption = QStringLiteral("ランチャー登録メニュー");
const QString FolderOrFileOption = QStringLiteral("フォルダー/ファイル");
const QString UrlOption = QStringLiteral("ＵＲＬ");
const QString MailOption = QStringLiteral("メールアドレス");
const QString AddressPrompt = QStringLiteral("メールアドレス/ＵＲＬ記入欄（例：http://example.jp）");
const QString AtStartCaption = QStringLiteral("べるもりね・みるねちゃんの起動と同時に起動します");
const QString MenuPrefix = QStringLiteral(" Menu ");
const QString NumberPrefix = QStringLiteral(" no.");
const QString RegisteredAtOnce = QStringLiteral("登録しました");
const QString MailAddressMissing = QStringLiteral("＜メールアドレスを記入してください・・＞");
const QString HttpMissing = QStringLiteral("＜http://を先頭に記入してください・・＞");

QString kindWording(int kind) { return QString::fromUtf16(of(kind).wording); }
QString titlePrompt(int kind) { return QString::fromUtf16(of(kind).prompt); }
// Gives an empty string for kinds 1 and 2, so those kinds get no proposed title. For example, kind
// 0 or 7 reads the folder row and also gives an empty string.
QString proposedTitle(int kind) { return QString::fromUtf16(of(kind).title); }
QString registeredCaption(int kind) { return QString::fromUtf16(of(kind).registered); }

} // namespace launcher::lines
