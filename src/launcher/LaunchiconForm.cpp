/*
 * Builds the launcher's registration window in layers. The frame comes first, then the labels,
 * text boxes, icon picture and start check box from a table, then the three kind options by hand,
 * and last the file picker. The picker's path label and OK and Close buttons become the form's own
 * fields. Making them in this order sets the focus order. showPicture draws an icon into the
 * picture box and keeps the image.
 */
#include "launcher/LaunchiconForm.h"

#include "forms/LayoutTable.h"
#include "launcher/LaunchiconTexts.h"
#include "launcher/QuickLaunchTexts.h"

#include <QPainter>

#include <vector>

namespace launcher {
namespace {

// The check box ends at 4800 + 255 = 5055 twips, inside this height.
constexpr int InnerWidth = 4692;
constexpr int InnerHeight = 5160;
constexpr int PictureSize = 36;
// The frame spans 1800 twips, covering the option row at 260 down to the address box, which ends
// at 1440 + 285 = 1725.
constexpr forms::TwipsRect FramePlace{60, 0, 4572, 1800};

std::vector<forms::ControlRow> layoutTable() {
    using K = forms::ControlKind;
    return {
        // clang-format off
        {QStringLiteral("Label1"),   K::Label,    {180,  600, 3600, 255}, lines::titlePrompt(1)},
        {QStringLiteral("Text1"),    K::TextBox,  {180,  860, 3600, 285}, {}},
        {QStringLiteral("Label3"),   K::Label,    {120, 1180, 4560, 255}, lines::AddressPrompt},
        {QStringLiteral("Text2"),    K::TextBox,  {180, 1440, 3600, 285}, {}},
        {QStringLiteral("Picture1"), K::Label,    {3960, 600,  540, 540}, {}},
        {QStringLiteral("Check1"),   K::CheckBox, {60,  4800, 4572, 255}, lines::AtStartCaption},
        // clang-format on
    };
}

// Made after the option row, so that it follows it in the focus order; its lists start in the
// program folder.
std::vector<forms::ControlRow> pickerTable(const QString& folder) {
    using K = forms::ControlKind;
    return {
        // clang-format off
        {QStringLiteral("Picker"),      K::FilePicker,  {60, 1860, 4572, 2880}, folder},
        {QStringLiteral("Label2"),      K::PickerLabel, {},                     {}},
        {QStringLiteral("LaunchOk"),    K::PickerOk,    {},                     lines::OkCaption},
        {QStringLiteral("LaunchClose"), K::PickerClose, {},                     lines::CloseCaption},
        // clang-format on
    };
}

} // namespace

LaunchiconForm::LaunchiconForm(platform::App& app) : forms::ToolForm(app, lines::LaunchiconCaption) {
    closeUnloads<LaunchiconForm>();
    QWidget& w = *widget();
    const auto& screen = app.screen();
    // The frame lies under the fields it holds: made first.
    Frame1 = new QGroupBox(&w);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(pixels(FramePlace, screen));
    const std::vector<forms::ControlRow> table = layoutTable();
    forms::layOutControls(w, screen, table);
    Label1 = forms::control<QLabel>(w, QStringLiteral("Label1"));
    Text1 = forms::control<QLineEdit>(w, QStringLiteral("Text1"));
    Label3 = forms::control<QLabel>(w, QStringLiteral("Label3"));
    Text2 = forms::control<QLineEdit>(w, QStringLiteral("Text2"));
    Picture1 = forms::control<QLabel>(w, QStringLiteral("Picture1"));
    Check1 = forms::control<QCheckBox>(w, QStringLiteral("Check1"));

    // Each row holds a reference to its member pointer, so the loop below fills Option1, Option3
    // and Option2.
    const struct {
        QRadioButton*& button;
        const char16_t* name;
        const QString& caption;
        forms::TwipsRect place;
    } options[] = {
        {Option1, u"Option1", lines::FolderOrFileOption, {120, 260, 1980, 255}},
        {Option3, u"Option3", lines::UrlOption, {2160, 260, 900, 255}},
        {Option2, u"Option2", lines::MailOption, {3060, 260, 1560, 255}},
    };
    // Our Japanese font stands wider than the one the window was drawn for: the option row and
    // the long check box caption take a size smaller to show whole.
    QFont small = w.font();
    // A 9-point font becomes 7.65 points.
    small.setPointSizeF(small.pointSizeF() * 0.85);
    for (const auto& o : options) {
        o.button = new QRadioButton(o.caption, &w);
        o.button->setObjectName(QString::fromUtf16(o.name));
        o.button->setGeometry(pixels(o.place, screen));
        o.button->setFont(small);
    }
    Check1->setFont(small);

    // Made after the options so that the picker follows them in the focus order.
    const std::vector<forms::ControlRow> pickerRows = pickerTable(app.programFolder());
    forms::layOutControls(w, screen, pickerRows);
    Picker = forms::control<forms::FilePicker>(w, QStringLiteral("Picker"));
    Label2 = Picker->PathLabel;
    LaunchOk = Picker->Ok;
    LaunchClose = Picker->Close;
    // At 15 twips per pixel, the table's 540 twips is 36 pixels; the fixed size keeps the box
    // matched to showPicture's image on every screen.
    Picture1->setFixedSize(PictureSize, PictureSize);
    // Set after every control is placed.
    setInnerSize({InnerWidth, InnerHeight});
}

void LaunchiconForm::showPicture(const QImage& icon) {
    // A 36-pixel grey box with the icon scaled to 32 pixels at a 2-pixel margin; a null icon
    // leaves the box plain grey.
    QImage box(PictureSize, PictureSize, QImage::Format_RGB32);
    box.fill(QColor(0xC0, 0xC0, 0xC0));
    if (!icon.isNull()) {
        QPainter p(&box);
        p.drawImage(QRect(2, 2, 32, 32), icon);
    }
    // Kept beside the pixmap so that the drawn image can be read back later.
    Picture1Image = box;
    Picture1->setPixmap(QPixmap::fromImage(box));
}

} // namespace launcher
