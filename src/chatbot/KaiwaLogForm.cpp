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

QString str(const char16_t* s) { return QString::fromUtf16(s); }

// The lists start in the program folder.
std::vector<forms::ControlRow> layoutTable(const QString& folder) {
    using K = forms::ControlKind;
    return {
        // clang-format off
        {QStringLiteral("Frame1"),      K::Frame,       {0,     0, 4695, 3495}, {}},
        {QStringLiteral("Picker"),      K::FilePicker,  {120, 240, 4455, 3135}, folder},
        {QStringLiteral("Label2"),      K::PickerLabel, {},                     {}},
        {QStringLiteral("LaunchOk"),    K::PickerOk,    {},                     str(kaiwalog::OkCaption)},
        {QStringLiteral("LaunchClose"), K::PickerClose, {},                     str(kaiwalog::CloseCaption)},
        // clang-format on
    };
}

} // namespace

KaiwaLogForm::KaiwaLogForm(platform::App& app) : forms::ToolForm(app, str(kaiwalog::Caption)) {
    closeUnloads<KaiwaLogForm>();
    QWidget& w = *widget();
    const std::vector<forms::ControlRow> table = layoutTable(app.programFolder());
    forms::layOutControls(w, app.screen(), table);
    Frame1 = forms::control<QFrame>(w, QStringLiteral("Frame1"));
    // The frame's caption stands on its top edge, as a frame's does.
    auto* frameCaption = new QLabel(str(kaiwalog::FrameCaption), Frame1);
    frameCaption->move(6, 0);

    Picker = forms::control<forms::FilePicker>(w, QStringLiteral("Picker"));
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
