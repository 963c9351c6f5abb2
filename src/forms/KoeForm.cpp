#include "forms/KoeForm.h"

#include "forms/LayoutTable.h"
#include "platform/Desktop.h"

#include <QEvent>

namespace forms {
namespace {

// The inner area, in twips: the picker over the test button. Larger than the window was first
// drawn, so that our font's lists show more than a line or two.
constexpr int InnerWidth = 4920;
constexpr int InnerHeight = 3900;
constexpr TwipsRect PickerPlace{60, 60, 4800, 3300};
constexpr TwipsRect TestPlace{60, 3480, 2370, 330};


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

KoeForm::KoeForm(platform::App& app) : ToolForm(app, QStringLiteral("　ファイルを選んで下さい")) {
    for (size_t k = 0; k < MMControl2.size(); ++k)
        MMControl2[k] = app.sound().createPlayer(QStringLiteral("MMControl2(%1)").arg(k));
    closeUnloads<KoeForm>();
    QWidget& w = *widget();
    const auto& screen = app.screen();
    Picker = new FilePicker(&w,
                            {QStringLiteral("Label1"), QStringLiteral("KoeOk"), QStringLiteral("KoeCancel"),
                             QStringLiteral("OK"), QStringLiteral("閉じる")},
                            app.programFolder());
    Picker->setGeometry(pixels(PickerPlace, screen));
    Label1 = Picker->PathLabel;
    KoeOk = Picker->Ok;
    KoeCancel = Picker->Close;
    KoeTest = new QPushButton(QStringLiteral("声の試聴"), &w);
    KoeTest->setObjectName(QStringLiteral("KoeTest"));
    KoeTest->setGeometry(pixels(TestPlace, screen));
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
