#include "forms/KoeForm.h"

#include "forms/KoeTexts.h"
#include "forms/LayoutTable.h"

#include <QEvent>

#include <vector>

namespace forms {
namespace {

// The inner area, in twips: the picker over the test button. Larger than the window was first
// drawn, so that our font's lists show more than a line or two.
constexpr int InnerWidth = 4920;
constexpr int InnerHeight = 3900;

// The lists start in the program folder.
std::vector<ControlRow> layoutTable(const QString& folder) {
    using K = ControlKind;
    return {
        // clang-format off
        {QStringLiteral("Picker"),    K::FilePicker,  {60,   60, 4800, 3300}, folder},
        {QStringLiteral("Label1"),    K::PickerLabel, {},                     {}},
        {QStringLiteral("KoeOk"),     K::PickerOk,    {},                     koe::OkCaption},
        {QStringLiteral("KoeCancel"), K::PickerClose, {},                     koe::CloseCaption},
        {QStringLiteral("KoeTest"),   K::Button,      {60, 3480, 2370,  330}, koe::TestCaption},
        // clang-format on
    };
}

} // namespace

// Hands the window's own focus-out to the form; a control's focus-out is the control's and
// never reaches the window widget, so moving between the lists and buttons closes nothing.
class KoeForm::FocusWatch final : public QObject {
public:
    explicit FocusWatch(KoeForm& form) : QObject(form.widget()), form_(form) {}
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == form_.widget() && e->type() == QEvent::FocusOut && form_.Form_LostFocus) form_.Form_LostFocus();
        return false;
    }

private:
    KoeForm& form_;
};

KoeForm::KoeForm(platform::App& app) : ToolForm(app, koe::Caption) {
    for (size_t k = 0; k < MMControl2.size(); ++k)
        MMControl2[k] = app.sound().createPlayer(QStringLiteral("MMControl2(%1)").arg(k));
    closeUnloads<KoeForm>();
    QWidget& w = *widget();
    const std::vector<ControlRow> table = layoutTable(app.programFolder());
    layOutControls(w, app.screen(), table);
    Picker = control<FilePicker>(w, QStringLiteral("Picker"));
    Label1 = Picker->PathLabel;
    KoeOk = Picker->Ok;
    KoeCancel = Picker->Close;
    KoeTest = control<QPushButton>(w, QStringLiteral("KoeTest"));
    setInnerSize({InnerWidth, InnerHeight});
    w.installEventFilter(new FocusWatch(*this));
}

// The voice players go with the window; the audition is left to die with it.
void KoeForm::onUnload() {
    for (size_t k = 1; k <= 24; ++k)
        MMControl2[k]->command(QStringLiteral("close"));
    ToolForm::onUnload();
}

} // namespace forms
