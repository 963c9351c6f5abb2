/*
 * Builds the registration hub from a table of control rows measured in twips. It lays the controls
 * out, then looks each one up again by the same name and keeps a pointer in the form's fields. The
 * table lists three frames. Each frame's heading and text box come before its buttons: voice
 * buttons are placed by column and row from texts::VoiceButtons, band and theme buttons by their
 * slot. Then come the browse and unregister buttons and the close button. centreOnScreen and
 * Top/Left convert between the screen's pixels and twips.
 */
#include "media/KoeSentakuForm.h"

#include "forms/LayoutTable.h"
#include "media/MediaTexts.h"

#include <QLabel>

#include <vector>

namespace media {
namespace {

using K = forms::ControlKind;

// The groups' frames; a control of the picture and music groups lies at its place in the frame
// plus the frame's top.
constexpr int PictureTop = 2400;
// Frame1 ends at 2295 and Frame2 at 2400 + 1455 = 3855, so each frame starts 105 twips below the
// one above.
constexpr int MusicTop = 3960;

// The window's inner area as drawn, in twips.
constexpr int InnerWidth = 7380;
// The frames are 7335 wide, leaving 45 twips. The close button's bottom edge is at 5400 + 255 =
// 5655, leaving 90 twips.
constexpr int InnerHeight = 5745;

// Reads a null-terminated UTF-16 string from the texts tables.
QString s(const char16_t* t) { return QString::fromUtf16(t); }

// The hub as it was drawn, in creation order: each frame first, under its group.
std::vector<forms::ControlRow> layoutTable() {
    std::vector<forms::ControlRow> t{
        // clang-format off
        {QStringLiteral("Frame1"),      K::Frame,   {0,    0,   7335, 2295}, {}},
        {QStringLiteral("Frame1Label"), K::Label,   {120,  0,   7095, 240},  texts::VoiceFrame},
        {QStringLiteral("Text2"),       K::TextBox, {120,  240, 7095, 270},  texts::FileNameHeading},
        {QStringLiteral("Text1"),       K::TextBox, {120,  480, 7095, 270},  texts::DescriptionHeading},
        // clang-format on
    };
    // Columns step by 1200 and buttons are 1095 wide, leaving 105 twips between them. A voice
    // button's column and row count from 1: column 3, row 2 puts it at 2520, 1080.
    const int columns[] = {120, 1320, 2520, 3720, 4920, 6120};
    const int rows[] = {840, 1080, 1320, 1560};
    for (int k = 1; k <= 24; ++k) {
        const texts::VoiceButton& b = texts::VoiceButtons[static_cast<size_t>(k)];
        t.push_back({QStringLiteral("Command%1").arg(k),
                     K::Button,
                     {columns[b.column - 1], rows[b.row - 1], 1095, 255},
                     s(b.caption)});
    }
    // 3720 + 1695 = 5415, 105 twips short of 5520. The unregister button ends at 7215, the same
    // right edge as the text boxes (120 + 7095).
    t.push_back({QStringLiteral("Command25"), K::Button, {3720, 1920, 1695, 255}, texts::BrowseCaption});
    t.push_back({QStringLiteral("KoeKaizyo"), K::Button, {5520, 1920, 1695, 255}, texts::UnregisterCaption});

    t.push_back({QStringLiteral("Frame2"), K::Frame, {0, PictureTop, 7335, 1455}, {}});
    t.push_back({QStringLiteral("Frame2Label"), K::Label, {120, PictureTop, 7095, 240}, texts::PictureFrame});
    t.push_back({QStringLiteral("Text3"), K::TextBox, {120, PictureTop + 240, 7095, 270}, texts::FileNameHeading});
    for (int n = 1; n <= 8; ++n) {
        const texts::BandButton& b = texts::BandButtons[static_cast<size_t>(n)];
        // Bands 1 to 6 fill the first row. Bands 7 and 8 wrap to columns 1 and 2 of the second:
        // band 8 lands at 1320, 2400 + 840 = 3240.
        const int left = columns[(n - 1) % 6], top = n <= 6 ? 600 : 840;
        t.push_back({s(b.name), K::Button, {left, PictureTop + top, 1095, 255}, s(b.caption)});
    }
    t.push_back({QStringLiteral("Command34"), K::Button, {3720, PictureTop + 1080, 1695, 255}, texts::BrowseCaption});
    t.push_back(
        {QStringLiteral("Command35"), K::Button, {5520, PictureTop + 1080, 1695, 255}, texts::UnregisterCaption});

    t.push_back({QStringLiteral("Frame3"), K::Frame, {0, MusicTop, 7335, 1335}, {}});
    t.push_back({QStringLiteral("Frame3Label"), K::Label, {120, MusicTop, 7095, 240}, texts::MusicFrame});
    t.push_back({QStringLiteral("Text4"), K::TextBox, {120, MusicTop + 240, 7095, 270}, texts::FileNameHeading});
    // The theme buttons are 2295 wide, so 120 + 2295 = 2415 leaves the same 105-twip gap before
    // 2520.
    const int themeLefts[] = {120, 2520, 4920};
    for (int m = 1; m <= 3; ++m) {
        const texts::BandButton& b = texts::ThemeButtons[static_cast<size_t>(m)];
        t.push_back({s(b.name), K::Button, {themeLefts[m - 1], MusicTop + 600, 2295, 255}, s(b.caption)});
    }
    t.push_back({QStringLiteral("Command36"), K::Button, {3720, MusicTop + 960, 1695, 255}, texts::BrowseCaption});
    t.push_back({QStringLiteral("Command37"), K::Button, {5520, MusicTop + 960, 1695, 255}, texts::UnregisterCaption});
    // The close button is placed on the window itself, 105 twips below Frame3's bottom at 3960 +
    // 1335 = 5295.
    t.push_back({QStringLiteral("KoeCancel"), K::Button, {5520, 5400, 1695, 255}, texts::CloseCaption});
    return t;
}

} // namespace

KoeSentakuForm::KoeSentakuForm(platform::App& app)
    : forms::ToolForm(app, texts::HubCaption),
      MMControl1(app.sound().createPlayer(QStringLiteral("KoeSentaku.MMControl1"))),
      MMControl2(app.sound().createPlayer(QStringLiteral("KoeSentaku.MMControl2"))),
      MMControl3(app.sound().createPlayer(QStringLiteral("KoeSentaku.MMControl3"))) {
    closeUnloads<KoeSentakuForm>();
    QWidget& w = *widget();
    // The lookups below use the names in this table, and the band and theme names come from the
    // same texts entries. A row renamed here must be renamed there too.
    const std::vector<forms::ControlRow> table = layoutTable();
    forms::layOutControls(w, app.screen(), table);
    Text1 = forms::control<QLineEdit>(w, QStringLiteral("Text1"));
    Text2 = forms::control<QLineEdit>(w, QStringLiteral("Text2"));
    for (int k = 1; k <= 24; ++k)
        VoiceButton[static_cast<size_t>(k)] = forms::control<QPushButton>(w, QStringLiteral("Command%1").arg(k));
    Command25 = forms::control<QPushButton>(w, QStringLiteral("Command25"));
    KoeKaizyo = forms::control<QPushButton>(w, QStringLiteral("KoeKaizyo"));
    Text3 = forms::control<QLineEdit>(w, QStringLiteral("Text3"));
    for (int n = 1; n <= 8; ++n)
        BandButton[static_cast<size_t>(n)] =
            forms::control<QPushButton>(w, s(texts::BandButtons[static_cast<size_t>(n)].name));
    Command34 = forms::control<QPushButton>(w, QStringLiteral("Command34"));
    Command35 = forms::control<QPushButton>(w, QStringLiteral("Command35"));
    Text4 = forms::control<QLineEdit>(w, QStringLiteral("Text4"));
    for (int m = 1; m <= 3; ++m)
        ThemeButton[static_cast<size_t>(m)] =
            forms::control<QPushButton>(w, s(texts::ThemeButtons[static_cast<size_t>(m)].name));
    Command36 = forms::control<QPushButton>(w, QStringLiteral("Command36"));
    Command37 = forms::control<QPushButton>(w, QStringLiteral("Command37"));
    KoeCancel = forms::control<QPushButton>(w, QStringLiteral("KoeCancel"));

    // The boxes are written by the window and its pickers; the user only reads them.
    for (QLineEdit* box : {Text1, Text2, Text3, Text4})
        box->setReadOnly(true);
    // A frame's heading sits on its top edge, over the line.
    for (const char* name : {"Frame1Label", "Frame2Label", "Frame3Label"})
        forms::control<QLabel>(w, QString::fromLatin1(name))->setAutoFillBackground(true);
    // The inner size is given in twips, like the layout.
    setInnerSize({InnerWidth, InnerHeight});
}

void KoeSentakuForm::centreOnScreen() {
    const auto& s = app().screen();
    const forms::TwipsSize outer =
        onDrawnScreen() ? forms::TwipsSize{7470, 6090}
                        : forms::TwipsSize{acrossScreen(8100, forms::Scaling::RatioFirst, 950),
                                           downScreen(7500, forms::Scaling::RatioFirst, widget()->height() + 12)};
    // Screen minus window, halved, then divided into pixels with integer division. For example, a
    // 15360-twip-wide screen at 15 twips per pixel and an outer width of 7470 gives (15360 − 7470)
    // / 2 / 15 = 263.
    widget()->move((s.widthTwips - outer.width) / 2 / s.twipsPerPixelX,
                   (s.heightTwips - outer.height) / 2 / s.twipsPerPixelY);
}

// The inverse of the move above: pixels times twips per pixel.
int KoeSentakuForm::Top() const { return widget()->y() * app().screen().twipsPerPixelY; }

int KoeSentakuForm::Left() const { return widget()->x() * app().screen().twipsPerPixelX; }

} // namespace media
