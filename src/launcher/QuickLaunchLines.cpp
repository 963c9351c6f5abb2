/*
 * Holds her lines for the quick-launch slots and their registration window. Each pool pairs a line
 * with a face, and some also carry a voice; the accessors hand pools out as spans for a caller to
 * draw one row. The pools whose lines begin with "を" are endings added after a program's caption.
 * A few plain strings for messages and window captions follow the pools.
 */
#include "launcher/QuickLaunchLines.h"

namespace launcher::lines {
namespace {

using forms::Voice;
using stage::Face;

// clang-format off
constexpr FacedLine RegisterFirst[] = {
    {u"起動したいアプリケーションとその名称を登録して下さいね", Face::Syaberi1},
    {u"そうそう、まずはアプリケーションを登録して下さい☆☆", Face::Kamiwokakiageru},
    {u"えっとですね～アプリケーションを登録して下さい（＾＾", Face::Nikottosuru},
    {u"えーと、登録ウインドウでお好みのアプリを設定してください", Face::Nikottosuru},
};

// Endings added after the started program's caption in StartAppre; every row here carries a voice.
constexpr FacedLine Started[] = {
    {u"を起動しました", Face::Syaberi1, Voice::Wakattawa},
    {u"を起動します☆", Face::Syaberi1, Voice::Hai},
    {u"・・・・起動しました！", Face::Syaberi1, Voice::Un},
    {u"を起動しました！！", Face::Syaberi1, Voice::Hai},
    {u"を起動しました！！！", Face::Syaberi1, Voice::Wakattawa},
    {u"を起動しました（＾＾", Face::Syaberi1, Voice::Un},
};

// The four rows share one text and differ only in face, so drawing a row changes only her face.
constexpr FacedLine Unregistered[] = {
    {u"を登録から解除しました", Face::Syaberi1},
    {u"を登録から解除しました", Face::Kamiwokakiageru},
    {u"を登録から解除しました", Face::Nikottosuru},
    {u"を登録から解除しました", Face::Nikottosuru},
};

// Drawn when the user backs out of unregistering from mKaizyoyameru.
constexpr FacedLine KeepRegistered[] = {
    {u"あらー、解除しないんですか？", Face::Gaantosuru, Voice::Gaan},
    {u"えっ？　・・・解除するって言ったのに・・・", Face::Gaantosuru, Voice::Gaan},
    {u"ずるーー＠＠＠！", Face::Gaantosuru, Voice::Gaan},
    {u"気が変わったのね～・・・・", Face::Nikottosuru},
    {u"それではまた気が変わったら言ってください", Face::Metenninaru},
    {u"はーーい　登録解除はやめるのですね！", Face::Nikottosuru},
};

constexpr FacedLine PickFirst[] = {
    {u"ごめんなさい　ファイルを選択してからＯＫを押して下さいね", Face::Syaberi1},
    {u"済みません・・　アプリをどれか選択してからお願いします", Face::Ureiwo},
    {u"アプリケーションを選ばないと登録できないの・・うるうる", Face::Uruurusuru},
    {u"アプリケーションを選択してからＯＫを押してください", Face::Nikottosuru},
};

// Endings added after an application's caption once it is registered.
constexpr FacedLine Registered[] = {
    {u"を登録完了しました！", Face::Syaberi1},
    {u"を登録しました！", Face::Nikottosuru2},
    {u"を登録できて嬉しいです・・・うるうる", Face::Uruurusuru},
    {u"を登録完了です☆", Face::Nikottosuru},
};

constexpr FacedLine NotRegisteredNow[] = {
    {u"登録したいときは、またメニューからアプリケーションを選んで下さい・・・", Face::Syaberi1},
    {u"あ・・・、登録しないんですか？", Face::Kamiwokakiageru},
    {u"登録したいときは、またおっしゃって下さいませ", Face::Uruurusuru},
    {u"と、と、登録するっていったのに～～（泣）", Face::Uruurusuru},
};
// clang-format on

} // namespace

std::span<const FacedLine> registerFirstLines() { return RegisterFirst; }
std::span<const FacedLine> startedEndings() { return Started; }
std::span<const FacedLine> unregisteredEndings() { return Unregistered; }
std::span<const FacedLine> keepRegisteredLines() { return KeepRegistered; }
std::span<const FacedLine> pickFirstLines() { return PickFirst; }
std::span<const FacedLine> registeredEndings() { return Registered; }
std::span<const FacedLine> notRegisteredLines() { return NotRegisteredNow; }

// Said by mdelAppre_Click when the chosen slot is empty, with no row drawn.
const QString NotRegistered = QStringLiteral("＜登録されていません＞");
const QString ReadingInterrupted = QStringLiteral("何か御用ですか？");

// The registration window's captions; AppreCaption begins with a full-width space.
const QString AppreCaption = QStringLiteral("　アプリケーションの登録");
const QString AppreNameFrame = QStringLiteral("アプリケーションのお名前");
const QString AppreNamePrompt = QStringLiteral("名前を記入してください");
const QString AppreWhere = QStringLiteral("所在");
const QString OkCaption = QStringLiteral("OK");
const QString CloseCaption = QStringLiteral("閉じる");

} // namespace launcher::lines
