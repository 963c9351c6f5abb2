/*
 * Builds the conversation-file window from a table of six controls measured in twips, then fetches
 * each one by its object name into the form's fields. The frame's caption is a separate label set
 * on the frame's top edge. Sizing is separate: sizeByScreen picks the designed outer size on the
 * drawn screen, otherwise sizes passed through acrossScreen and downScreen.
 */
#include "chatbot/KaiwaFileForm.h"

#include "chatbot/TeachingTexts.h"
#include "forms/LayoutTable.h"

#include <vector>

namespace chatbot {
namespace {

// The buttons sit side by side, 1455 wide at 120, 1680 and 3240. This leaves gaps of 105, and the
// last ends at 4695, within the frame's right edge at 120 + 4605 = 4725. Label1 starts empty and
// is filled when a file is clicked.
std::vector<forms::ControlRow> layoutTable() {
    using K = forms::ControlKind;
    return {
        // clang-format off
        {QStringLiteral("Frame1"),     K::Frame,   {120,     0, 4605, 2040}, {}},
        {QStringLiteral("File1"),      K::ListBox, {240,   240, 4365, 1680}, {}},
        {QStringLiteral("Label1"),     K::Label,   {120,  2100, 4605,  255}, {}},
        {QStringLiteral("cmdTuika"),   K::Button,  {120,  2460, 1455,  375}, teach::AppendCaption},
        {QStringLiteral("cmdNyuusyu"), K::Button,  {1680, 2460, 1455,  375}, teach::ObtainCaption},
        {QStringLiteral("cmdToziru"),  K::Button,  {3240, 2460, 1455,  375}, teach::FileCloseCaption},
        // clang-format on
    };
}

} // namespace

KaiwaFileForm::KaiwaFileForm(platform::App& app) : forms::ToolForm(app, teach::FileCaptionWindow) {
    closeUnloads<KaiwaFileForm>();
    QWidget& w = *widget();
    const std::vector<forms::ControlRow> table = layoutTable();
    forms::layOutControls(w, app.screen(), table);
    // The lookups find controls that layOutControls made from the table, so each name here must
    // match a row's name.
    Frame1 = forms::control<QFrame>(w, QStringLiteral("Frame1"));
    File1 = forms::control<QListWidget>(w, QStringLiteral("File1"));
    Label1 = forms::control<QLabel>(w, QStringLiteral("Label1"));
    cmdTuika = forms::control<QPushButton>(w, QStringLiteral("cmdTuika"));
    cmdNyuusyu = forms::control<QPushButton>(w, QStringLiteral("cmdNyuusyu"));
    cmdToziru = forms::control<QPushButton>(w, QStringLiteral("cmdToziru"));
    // The frame's caption stands on its top edge, as a frame's does.
    auto* frameCaption = new QLabel(teach::FileFrameCaption, Frame1);
    // The offset is in pixels, not twips like the table.
    frameCaption->move(6, 0);
}

// On the drawn screen the outer size is 4965 by 3450 twips, as designed.
void KaiwaFileForm::sizeByScreen() {
    setOuterSize(onDrawnScreen() ? forms::TwipsSize{4965, 3450}
                                 : forms::TwipsSize{acrossScreen(6150), downScreen(4250)});
}

} // namespace chatbot
