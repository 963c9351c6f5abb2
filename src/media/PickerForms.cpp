#include "media/PickerForms.h"

#include "forms/LayoutTable.h"
#include "media/MediaTexts.h"
#include "platform/Desktop.h"

namespace media {
namespace {


forms::FilePicker* makePicker(forms::ToolForm& form, const QString& ok, const QString& close,
                              const forms::TwipsRect& place) {
    auto* picker = new forms::FilePicker(form.widget(),
                                         {QStringLiteral("Label1"), ok, close, texts::OkCaption, texts::CloseCaption},
                                         form.app().programFolder());
    picker->setGeometry(pixels(place, form.app().screen()));
    return picker;
}

// Both pickers larger than first drawn, so that our font's lists show more than a line or two:
// the picture picker holds the lists on the left and the preview on the right.
constexpr forms::TwipsRect GazouPickerPlace{60, 60, 4800, 3300};
constexpr forms::TwipsRect GazouImagePlace{4980, 60, 3000, 2250};
constexpr forms::TwipsRect GazouTestPlace{4980, 2400, 3000, 330};
constexpr forms::TwipsRect MusicPickerPlace{60, 60, 4800, 3300};

} // namespace

GazouForm::GazouForm(platform::App& app) : forms::ToolForm(app, texts::PickerCaption) {
    closeUnloads<GazouForm>();
    Picker = makePicker(*this, QStringLiteral("GazouOK"), QStringLiteral("GazouCancel"), GazouPickerPlace);
    Label1 = Picker->PathLabel;
    GazouOK = Picker->Ok;
    GazouCancel = Picker->Close;
    Image1 = new QLabel(widget());
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFrameShape(QFrame::Box);
    Image1->setGeometry(pixels(GazouImagePlace, app.screen()));
    GazouTest = new QPushButton(texts::PictureTestCaption, widget());
    GazouTest->setObjectName(QStringLiteral("GazouTest"));
    GazouTest->setGeometry(pixels(GazouTestPlace, app.screen()));
    setInnerSize({8040, 3420});
}

void GazouForm::showPreview(const QPixmap& picture) {
    preview_ = picture;
    const QRect inside = Image1->contentsRect();
    Image1->setPixmap(picture.scaled(inside.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

MusicForm::MusicForm(platform::App& app) : forms::ToolForm(app, texts::PickerCaption) {
    closeUnloads<MusicForm>();
    Picker = makePicker(*this, QStringLiteral("MusicOk"), QStringLiteral("MusicCancel"), MusicPickerPlace);
    Label1 = Picker->PathLabel;
    MusicOk = Picker->Ok;
    MusicCancel = Picker->Close;
    setInnerSize({4920, 3420});
}

} // namespace media
