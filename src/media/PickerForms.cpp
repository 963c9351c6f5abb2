/*
 * Builds the two picker windows. Each constructor lays its controls out from a table through
 * forms::layOutControls and the screen's metrics, then looks them up by the names the table gave.
 * The label, OK and close buttons are not looked up but taken from the FilePicker's own members,
 * which is why their rows carry no rectangle. Handlers come later, from wireGazou and wireMusic.
 */
#include "media/PickerForms.h"

#include "forms/LayoutTable.h"
#include "media/MediaTexts.h"

#include <vector>

namespace media {
namespace {

using K = forms::ControlKind;

// Both pickers larger than first drawn, so that our font's lists show more than a line or two:
// the picture picker holds the lists on the left and the preview on the right. The lists start
// in the program folder.
std::vector<forms::ControlRow> gazouLayout(const QString& folder) {
    // Read as left, top, width, height, the picker spans 60..4860 across. The preview and its test
    // button start at 4980, leaving a 120 gap.
    return {
        // clang-format off
        {QStringLiteral("Picker"),      K::FilePicker,  {60,     60, 4800, 3300}, folder},
        {QStringLiteral("Label1"),      K::PickerLabel, {},                       {}},
        {QStringLiteral("GazouOK"),     K::PickerOk,    {},                       texts::OkCaption},
        {QStringLiteral("GazouCancel"), K::PickerClose, {},                       texts::CloseCaption},
        {QStringLiteral("Image1"),      K::Label,       {4980,   60, 3000, 2250}, {}},
        {QStringLiteral("GazouTest"),   K::Button,      {4980, 2400, 3000,  330}, texts::PictureTestCaption},
        // clang-format on
    };
}

std::vector<forms::ControlRow> musicLayout(const QString& folder) {
    return {
        // clang-format off
        {QStringLiteral("Picker"),      K::FilePicker,  {60, 60, 4800, 3300}, folder},
        {QStringLiteral("Label1"),      K::PickerLabel, {},                   {}},
        {QStringLiteral("MusicOk"),     K::PickerOk,    {},                   texts::OkCaption},
        {QStringLiteral("MusicCancel"), K::PickerClose, {},                   texts::CloseCaption},
        // clang-format on
    };
}

} // namespace

GazouForm::GazouForm(platform::App& app) : forms::ToolForm(app, texts::PickerCaption) {
    closeUnloads<GazouForm>();
    QWidget& w = *widget();
    const std::vector<forms::ControlRow> table = gazouLayout(app.programFolder());
    forms::layOutControls(w, app.screen(), table);
    Picker = forms::control<forms::FilePicker>(w, QStringLiteral("Picker"));
    Label1 = Picker->PathLabel;
    GazouOK = Picker->Ok;
    GazouCancel = Picker->Close;
    Image1 = forms::control<QLabel>(w, QStringLiteral("Image1"));
    // With a box frame, contentsRect in showPreview is the area inside the frame line.
    Image1->setFrameShape(QFrame::Box);
    GazouTest = forms::control<QPushButton>(w, QStringLiteral("GazouTest"));
    // 8040 is the preview's left 4980 plus its width 3000 plus a 60 margin; 3420 is the picker's
    // top 60 plus its height 3300 plus 60.
    setInnerSize({8040, 3420});
}

void GazouForm::showPreview(const QPixmap& picture) {
    // The unscaled picture is kept, so preview() returns it as loaded, not as stretched.
    preview_ = picture;
    const QRect inside = Image1->contentsRect();
    // IgnoreAspectRatio fills the box exactly: an 800x200 picture in a 200x150 box is squashed to
    // 200x150.
    Image1->setPixmap(picture.scaled(inside.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

MusicForm::MusicForm(platform::App& app) : forms::ToolForm(app, texts::PickerCaption) {
    closeUnloads<MusicForm>();
    QWidget& w = *widget();
    const std::vector<forms::ControlRow> table = musicLayout(app.programFolder());
    forms::layOutControls(w, app.screen(), table);
    Picker = forms::control<forms::FilePicker>(w, QStringLiteral("Picker"));
    Label1 = Picker->PathLabel;
    MusicOk = Picker->Ok;
    MusicCancel = Picker->Close;
    // 4920 is the picker's left 60 plus its width 4800 plus a 60 margin; the height matches the
    // picture picker.
    setInnerSize({4920, 3420});
}

} // namespace media
