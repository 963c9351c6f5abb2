/*
 * Builds the registration window's controls from a layout table given in twips, then looks up the
 * named controls and keeps pointers to them. The label and the two buttons come from the picker's
 * own members rather than from widgets of their own rows. Handlers are attached separately, by
 * wireApprecation.
 */
#include "launcher/ApprecationForm.h"

#include "forms/LayoutTable.h"
#include "launcher/QuickLaunchTexts.h"

#include <vector>

namespace launcher {
namespace {

// The design's inner area, in twips: the name frame across the top, the picker under it.
constexpr int InnerWidth = 4692;
// The width is 60 + 4572 + 60 = 4692, and the height is the picker's top 720 + 2280 + 60 = 3060.
constexpr int InnerHeight = 3060;

// The lists start in the program folder.
std::vector<forms::ControlRow> layoutTable(const QString& folder) {
    using K = forms::ControlKind;
    return {
        // clang-format off
        {QStringLiteral("Frame1"),      K::Frame,       {60,   60, 4572,  600}, {}},
        {QStringLiteral("Label1"),      K::Label,       {180,  90, 3000,  200}, lines::AppreNameFrame},
        {QStringLiteral("Text1"),       K::TextBox,     {180, 300, 4332,  285}, lines::AppreNamePrompt},
        {QStringLiteral("Picker"),      K::FilePicker,  {60,  720, 4572, 2280}, folder},
        {QStringLiteral("Label2"),      K::PickerLabel, {},                     {}},
        {QStringLiteral("LaunchOk"),    K::PickerOk,    {},                     lines::OkCaption},
        {QStringLiteral("LaunchClose"), K::PickerClose, {},                     lines::CloseCaption},
        // clang-format on
    };
}

} // namespace

ApprecationForm::ApprecationForm(platform::App& app) : forms::ToolForm(app, lines::AppreCaption) {
    closeUnloads<ApprecationForm>();
    QWidget& w = *widget();
    // The picker's lists start in the program folder.
    const std::vector<forms::ControlRow> table = layoutTable(app.programFolder());
    forms::layOutControls(w, app.screen(), table);
    Frame1 = forms::control<QFrame>(w, QStringLiteral("Frame1"));
    Text1 = forms::control<QLineEdit>(w, QStringLiteral("Text1"));
    Picker = forms::control<forms::FilePicker>(w, QStringLiteral("Picker"));
    // The PickerLabel, PickerOk and PickerClose rows have no rectangle: the picker places them,
    // and they are taken from its members.
    Label2 = Picker->PathLabel;
    LaunchOk = Picker->Ok;
    LaunchClose = Picker->Close;
    setInnerSize({InnerWidth, InnerHeight});
}

void unloadApprecation(platform::App& app) {
    if (app.loaded<ApprecationForm>()) app.unload<ApprecationForm>();
}

} // namespace launcher
