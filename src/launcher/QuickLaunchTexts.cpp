/*
 * Holds the quick-launch lines as seven constexpr tables of stage::ReplyRow, gives each table an
 * accessor that returns a span over it, defines the registration window's captions, and bundles
 * all seven tables into one LineFamily for the lines tool. Each row carries its draw key counting
 * from 0, then -1, then her face, the text and, in some rows, a voice. The arrays are static, so
 * the spans stay valid for the whole run of the program.
 */
#include "launcher/QuickLaunchTexts.h"

namespace launcher::lines {
namespace {

using forms::Voice;
using stage::Face;

// Each table a draw among its rows, keyed from 0: the line (or the ending after the slot's
// name), her face and her voice.
// clang-format off
constexpr stage::ReplyRow RegisterFirst[] = {
    {0, -1, Face::Syaberi1, u"起動したいアプリケーションとその名称を登録して下さいね"},
    {1, -1, Face::Kamiwokakiageru, u"そうそう、まずはアプリケーションを登録して下さい☆☆"},
    {2, -1, Face::Nikottosuru, u"えっとですね～アプリケーションを登録して下さい（＾＾"},
    {3, -1, Face::Nikottosuru, u"えーと、登録ウインドウでお好みのアプリを設定してください"},
};

// Each row is an ending put after the slot's name: for a slot named X, row 1 gives "Xを起動します☆".
// Every row uses Syaberi1, and the draw only changes the ending and the voice: Wakattawa, Hai and
// Un, each in two rows.
constexpr stage::ReplyRow Started[] = {
    {0, -1, Face::Syaberi1, u"を起動しました", Voice::Wakattawa},
    {1, -1, Face::Syaberi1, u"を起動します☆", Voice::Hai},
    {2, -1, Face::Syaberi1, u"・・・・起動しました！", Voice::Un},
    {3, -1, Face::Syaberi1, u"を起動しました！！", Voice::Hai},
    {4, -1, Face::Syaberi1, u"を起動しました！！！", Voice::Wakattawa},
    {5, -1, Face::Syaberi1, u"を起動しました（＾＾", Voice::Un},
};

// All four rows share one text, so the draw picks only her face.
constexpr stage::ReplyRow Unregistered[] = {
    {0, -1, Face::Syaberi1, u"を登録から解除しました"},
    {1, -1, Face::Kamiwokakiageru, u"を登録から解除しました"},
    {2, -1, Face::Nikottosuru, u"を登録から解除しました"},
    {3, -1, Face::Nikottosuru, u"を登録から解除しました"},
};

// The first three rows share the Gaantosuru face and the Gaan voice. The last three have no voice.
constexpr stage::ReplyRow KeepRegistered[] = {
    {0, -1, Face::Gaantosuru, u"あらー、解除しないんですか？", Voice::Gaan},
    {1, -1, Face::Gaantosuru, u"えっ？　・・・解除するって言ったのに・・・", Voice::Gaan},
    {2, -1, Face::Gaantosuru, u"ずるーー＠＠＠！", Voice::Gaan},
    {3, -1, Face::Nikottosuru, u"気が変わったのね～・・・・"},
    {4, -1, Face::Metenninaru, u"それではまた気が変わったら言ってください"},
    {5, -1, Face::Nikottosuru, u"はーーい　登録解除はやめるのですね！"},
};

// These lines are used when OK is pressed in the registration window before any file is chosen.
constexpr stage::ReplyRow PickFirst[] = {
    {0, -1, Face::Syaberi1, u"ごめんなさい　ファイルを選択してからＯＫを押して下さいね"},
    {1, -1, Face::Ureiwo, u"済みません・・　アプリをどれか選択してからお願いします"},
    {2, -1, Face::Uruurusuru, u"アプリケーションを選ばないと登録できないの・・うるうる"},
    {3, -1, Face::Nikottosuru, u"アプリケーションを選択してからＯＫを押してください"},
};

// Like Started, these are endings that go after the registered program's name.
constexpr stage::ReplyRow Registered[] = {
    {0, -1, Face::Syaberi1, u"を登録完了しました！"},
    {1, -1, Face::Nikottosuru2, u"を登録しました！"},
    {2, -1, Face::Uruurusuru, u"を登録できて嬉しいです・・・うるうる"},
    {3, -1, Face::Nikottosuru, u"を登録完了です☆"},
};

// Named apart from the NotRegistered caption, which lives in the same namespace.
constexpr stage::ReplyRow NotRegisteredNow[] = {
    {0, -1, Face::Syaberi1, u"登録したいときは、またメニューからアプリケーションを選んで下さい・・・"},
    {1, -1, Face::Kamiwokakiageru, u"あ・・・、登録しないんですか？"},
    {2, -1, Face::Uruurusuru, u"登録したいときは、またおっしゃって下さいませ"},
    {3, -1, Face::Uruurusuru, u"と、と、登録するっていったのに～～（泣）"},
};
// clang-format on

} // namespace

// Each span's size is its table's row count: 4, 6, 4, 6, 4, 4 and 4 in the order of these
// accessors.
std::span<const stage::ReplyRow> registerFirstLines() { return RegisterFirst; }
std::span<const stage::ReplyRow> startedEndings() { return Started; }
std::span<const stage::ReplyRow> unregisteredEndings() { return Unregistered; }
std::span<const stage::ReplyRow> keepRegisteredLines() { return KeepRegistered; }
std::span<const stage::ReplyRow> pickFirstLines() { return PickFirst; }
std::span<const stage::ReplyRow> registeredEndings() { return Registered; }
std::span<const stage::ReplyRow> notRegisteredLines() { return NotRegisteredNow; }

const QString NotRegistered = QStringLiteral("＜登録されていません＞");

// The leading full-width space is part of the caption as shown.
const QString AppreCaption = QStringLiteral("　アプリケーションの登録");
const QString AppreNameFrame = QStringLiteral("アプリケーションのお名前");
const QString AppreNamePrompt = QStringLiteral("名前を記入してください");
const QString AppreWhere = QStringLiteral("所在");
const QString OkCaption = QStringLiteral("OK");
const QString CloseCaption = QStringLiteral("閉じる");

// Builds the family for the lines tool: a title and seven groups in the header's order. Each group
// gets a label, drawOf applied to its rows, and the rows themselves.
stage::LineFamily quickLaunchFamily() {
    using stage::drawOf;
    using stage::lineGroup;
    // Each accessor is called twice per group and returns the same static span both times, so
    // drawOf and the group always see the same rows.
    return {
        QStringLiteral("the quick-launch applications"),
        {lineGroup(QStringLiteral("an empty slot chosen"), drawOf(registerFirstLines()), registerFirstLines()),
         lineGroup(QStringLiteral("a slot started (after its name)"), drawOf(startedEndings()), startedEndings()),
         lineGroup(QStringLiteral("a slot unregistered (after its name)"), drawOf(unregisteredEndings()),
                   unregisteredEndings()),
         lineGroup(QStringLiteral("解除をやめる"), drawOf(keepRegisteredLines()), keepRegisteredLines()),
         lineGroup(QStringLiteral("registration: OK with nothing picked"), drawOf(pickFirstLines()), pickFirstLines()),
         lineGroup(QStringLiteral("registration: registered (after its name)"), drawOf(registeredEndings()),
                   registeredEndings()),
         lineGroup(QStringLiteral("registration: closed unregistered"), drawOf(notRegisteredLines()),
                   notRegisteredLines())}};
}

} // namespace launcher::lines
