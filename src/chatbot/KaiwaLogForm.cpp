#include "chatbot/KaiwaLogForm.h"

#include "chatbot/KaiwaLogTexts.h"
#include "forms/LayoutTable.h"
#include "platform/Desktop.h"

#include <vector>

namespace chatbot {
namespace {

// The design's inner area, in twips: the frame over all of it, the picker inside from the path
// label down to the buttons.
constexpr int InnerWidth = 4815;
constexpr int InnerHeight = 3510;
constexpr forms::TwipsRect PickerPlace{120, 240, 4455, 3135};

QString str(const char16_t* s) { return QString::fromUtf16(s); }

std::vector<forms::ControlRow> layoutTable() {
    using K = forms::ControlKind;
    return {
        {QStringLiteral("Frame1"), K::Frame, {0, 0, 4695, 3495}, {}},
    };
}

} // namespace

KaiwaLogForm::KaiwaLogForm(platform::App& app) : forms::ToolForm(app, str(kaiwalog::Caption)) {
    closeUnloads<KaiwaLogForm>();
    QWidget& w = *widget();
    const std::vector<forms::ControlRow> table = layoutTable();
    forms::layOutControls(w, app.screen(), table);
    Frame1 = forms::control<QFrame>(w, QStringLiteral("Frame1"));
    // The frame's caption stands on its top edge, as a frame's does.
    auto* frameCaption = new QLabel(str(kaiwalog::FrameCaption), Frame1);
    frameCaption->move(6, 0);

    Picker = new forms::FilePicker(&w,
                                   {QStringLiteral("Label2"), QStringLiteral("LaunchOk"), QStringLiteral("LaunchClose"),
                                    str(kaiwalog::OkCaption), str(kaiwalog::CloseCaption)},
                                   app.programFolder());
    const int tx = app.screen().twipsPerPixelX, ty = app.screen().twipsPerPixelY;
    Picker->setGeometry(PickerPlace.left / tx, PickerPlace.top / ty, PickerPlace.width / tx, PickerPlace.height / ty);
    Label2 = Picker->PathLabel;
    Label2->setText(str(kaiwalog::WhereCaption));
    LaunchOk = Picker->Ok;
    LaunchClose = Picker->Close;
    setInnerSize({InnerWidth, InnerHeight});
    // A fixed frame with its caption and close box only.
    w.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    platform::captionAndCloseBoxOnly(&w);
}

} // namespace chatbot
