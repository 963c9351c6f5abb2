#include "mascot/Tray.h"

#include "forms/ChatMonitorForm.h"
#include "core/Globals.h"
#include "core/Settings.h"
#include "stage/Perform.h"
#include "stage/Say.h"
#include "stage/SpeechLog.h"
#include "stage/VoicedLine.h"
#include "forms/VelmorineWindow.h"
#include "forms/Windows.h"
#include "stage/Actions.h"
#include "mascot/TopMostLines.h"
#include "stage/TurnGate.h"

#include <QEvent>
#include <QIcon>

namespace mascot {
namespace {

void showBar1Normal(forms::VelmorineForm& v) { v.Bar1.showNormal(); }

QWidget* chatWindow(platform::App& app) { return app.form<forms::ChatMonitorForm>().widget(); }

} // namespace

// Back from the tray: both windows shown again, the balloon empty, her voices on. Every step
// may run twice (un-minimising calls it again through the watch below) and stays the same.
void comeBack(platform::App& app) {
    auto& v = forms::Velmorine(app);
    core::Globals& g = core::globals(app);
    QWidget* w = v.widget();
    w->setWindowState(w->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    showBar1Normal(v);
    stage::say(app, {.balloon = stage::Balloon::Cleared});
    g.TrayFrag = 0;
    w->show();
    if (g.ChatClosedByUser == 0) chatWindow(app)->show();
}

namespace {

// Only a press of the left button on the icon brings her back.
void trayPress(platform::App& app, platform::TrayPress press) {
    if (press == platform::TrayPress::Left) comeBack(app);
}

// On a desktop without a tray she was only minimised: the user brings her back from the task
// bar, and that must end the tray mode as a press on the icon would.
class UnminimiseWatch final : public QObject {
public:
    UnminimiseWatch(QWidget* window, platform::App& app) : QObject(window), app_(app) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::WindowStateChange) return false;
        auto* w = static_cast<QWidget*>(watched);
        if (core::globals(app_).TrayFrag == 1 && w->isVisible() && !w->isMinimized()) comeBack(app_);
        return false;
    }

private:
    platform::App& app_;
};

// The window is painted or resized: the clock redraws its hands, and the always-on-top
// setting is applied again (a call that changes nothing does nothing).
void Form_Paint(platform::App& app) {
    auto& v = forms::Velmorine(app);
    v.NowVelmorineWindowState = 10;
    SetTopMost(app, v.widget(), core::userData(app).TunenitemaeFrag);
}

void Form_Resize(platform::App& app) {
    auto& v = forms::Velmorine(app);
    showBar1Normal(v);
    v.NowVelmorineWindowState = 10;
    if (v.TunenitemaeHyouziFrag == 1) SetTopMost(app, v.widget(), core::userData(app).TunenitemaeFrag);
}

void setCheckMarks(forms::VelmorineForm& v, const TopMostItem& item) {
    v.menu(QString::fromUtf16(item.menu)).checked = true;
    v.menu(QString::fromUtf16(item.other)).checked = false;
}

// One dialogue turn; while she animates the item changes nothing.
void topMostClick(platform::App& app, const TopMostItem& item) {
    auto& v = forms::Velmorine(app);
    stage::perform(app, {.counters = {5, 8}}, [&](stage::TurnHold&) {
        stage::sayRow(app, stage::rowWithKey(topMostRows(), item.mode),
                      stage::Logged::exchange(stage::itemCaption(app, item.menu)), stage::Balloon::Message);
        core::userData(app).TunenitemaeFrag = static_cast<qint16>(item.mode);
        SetTopMost(app, v.widget(), item.mode);
        setCheckMarks(v, item);
        // Saved at once like every other stored choice, so a later re-read of the settings (the
        // memo pad reads them) cannot take the choice back.
        core::saveSettings(app);
    });
}

} // namespace

void AddTrayIcon(platform::App& app) {
    // Her window's icon, read once when the window was made.
    app.tray().show(forms::Velmorine(app).widget()->windowIcon(), TrayTip);
}

void SetTopMost(platform::App& app, QWidget* window, int mode) {
    if (mode != 0 && mode != 1) return;
    app.topMost().apply(window, mode == 1);
}

void startHideToTray(platform::App& app) {
    auto& v = forms::Velmorine(app);
    v.Bar1[0]->setVisible(false);
    v.Bar1[1]->setVisible(false);
    v.Bar1[2]->setVisible(true);
    v.AutoIcon.setEnabled(true);
}

void HideToTray(platform::App& app) {
    auto& v = forms::Velmorine(app);
    AddTrayIcon(app);
    core::globals(app).TrayFrag = 1;
    chatWindow(app)->hide();
    if (app.tray().available())
        v.widget()->hide();
    else
        v.widget()->showMinimized();
    showBar1Normal(v);
}

void AutoIcon_Timer(platform::App& app) {
    HideToTray(app);
    forms::Velmorine(app).AutoIcon.setEnabled(false);
}

void wireTray(forms::VelmorineForm& v) {
    platform::App& app = v.app();
    app.tray().onPress([&app](platform::TrayPress p) { trayPress(app, p); });
    auto* window = static_cast<forms::VelmorineWindow*>(v.widget());
    window->onPaint = [&app] { Form_Paint(app); };
    window->onResize = [&app] { Form_Resize(app); };
    new UnminimiseWatch(window, app);
    v.menu(QStringLiteral("mTasukuTrei")).onClick = [&app] { startHideToTray(app); };
    for (const TopMostItem& item : topMostItems())
        v.menu(QString::fromUtf16(item.menu)).onClick = [&app, &item] { topMostClick(app, item); };
}

} // namespace mascot
