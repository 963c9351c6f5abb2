#include "mascot/ToolBar.h"

#include "core/Globals.h"
#include "core/Settings.h"
#include "stage/ReadingInterruption.h"
#include "stage/Say.h"
#include "stage/SpeechLog.h"
#include "stage/VoicedLine.h"
#include "forms/ControlMouse.h"
#include "forms/Windows.h"
#include "launcher/LauncherEntries.h"
#include "launcher/LauncherForm.h"
#include "mascot/ClickRouting.h"
#include "stage/PopupKinds.h"
#include "mascot/ToolBarLines.h"
#include "mascot/Tray.h"
#include "stage/Perform.h"
#include "stage/TurnGate.h"
#include "schedule/MiruneMemoForm.h"
#include "schedule/SkdlForm.h"
#include "schedule/YoteiCounts.h"

namespace mascot {

void readToggleState(const forms::ImageArray& b, qint16& flag) {
    if (b.shows(b.normal())) flag = 0;
    if (b.shows(b.active())) flag = 1;
}

namespace {

using forms::ImageArray;
using forms::VelmorineForm;

// A row of hers into the balloon, its copy and the log.
void say(platform::App& app, const stage::ReplyRow& row) { stage::sayRow(app, row, stage::Logged::her()); }

// ---- the press ----

// The press hides the image it landed on, and a hidden widget loses the mouse: without a
// grab the release would reach no image at all. The pressed image takes the mouse until the
// button is let go.
void showPressed(const forms::ImageArray& b) {
    b.showOnly(b.pressed());
    if (b[b.pressed()]->isVisible()) b[b.pressed()]->grabMouse();
}

void letGo() {
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
}

// The left button takes the state from the visible image, then shows the pressed one.
void commonPress(const forms::ImageArray& b, qint16& flag, int button) {
    if (button != LeftButton) return;
    readToggleState(b, flag);
    showPressed(b);
}

void gainExperience(platform::App& app) { core::userData(app).TotalExperience += 2; }

void setCounters(platform::App& app, qint16 count, qint16 offCount) { stage::setCounters(app, {count, offCount}); }

// ---- the tool-tips, rebuilt on every hover ----

void twoStateTip(const forms::ImageArray& b, const TwoStateTips& tips) {
    if (b.shows(b.normal()))
        b[b.normal()]->setToolTip(QString::fromUtf16(tips.normal));
    else if (b.shows(b.active()))
        b[b.active()]->setToolTip(QString::fromUtf16(tips.active));
}

void bothTips(const forms::ImageArray& b, const QString& tip) {
    b[b.normal()]->setToolTip(tip);
    b[b.active()]->setToolTip(b[b.normal()]->toolTip());
}

void scheduleTipNow(platform::App& app) {
    schedule::CountKyouAsuYotei(app);
    const schedule::YoteiCounts& c = schedule::yoteiCounts(app);
    bothTips(forms::Velmorine(app).Bar2, scheduleTip(c.KyouYoteiCount.number(), c.AsuYoteiCount));
}

void launcherTipNow(platform::App& app) {
    std::array<int, 5> byKind{};
    const auto& kinds = launcher::launcherEntries(app).LaunchKind;
    for (size_t i = 1; i <= 50; ++i)
        if (kinds[i] >= 1 && kinds[i] <= 4) ++byKind[static_cast<size_t>(kinds[i])];
    bothTips(forms::Velmorine(app).Bar5, launcherTip(byKind[1], byKind[2], byKind[3], byKind[4]));
}

// ---- the toggles ----

void memoTip(platform::App& app) { twoStateTip(forms::Velmorine(app).Bar, MemoTips); }
void soundTip(platform::App& app) { twoStateTip(forms::Velmorine(app).Bar3, SoundTips); }

void memoAct(platform::App& app, bool open) {
    auto& memo = app.form<schedule::MiruneMemoForm>();
    if (open)
        memo.Show();
    else
        memo.Hide();
}

void skdlAct(platform::App& app, bool open) {
    auto& skdl = app.form<schedule::SkdlForm>();
    if (open)
        skdl.Show();
    else
        skdl.Hide();
}

void soundAct(platform::App& app, bool open) {
    // The bell's normal image means sound on: "opening" it switches the sound off.
    core::globals(app).SoundFrag = open ? 0 : 1;
}

void launcherAct(platform::App& app, bool open) {
    if (open)
        app.form<launcher::LauncherForm>().Show();
    else
        app.unload<launcher::LauncherForm>();
}

struct Toggle {
    forms::ImageArray forms::VelmorineForm::*bar;
    qint16 forms::VelmorineForm::*flag;
    const ToggleRows& rows;
    void (*act)(platform::App&, bool open);
    void (*hover)(platform::App&);
    bool soundButton; // its press sets the tip first and earns no experience
};

const Toggle Toggles[] = {
    {&forms::VelmorineForm::Bar, &forms::VelmorineForm::Bar234Frag, MemoToggle, memoAct, memoTip, false},
    {&forms::VelmorineForm::Bar2, &forms::VelmorineForm::Bar2234Frag, SkdlToggle, skdlAct, scheduleTipNow, false},
    {&forms::VelmorineForm::Bar3, &forms::VelmorineForm::Bar3234Frag, SoundToggle, soundAct, soundTip, true},
    {&forms::VelmorineForm::Bar5, &forms::VelmorineForm::Bar5234Frag, LauncherToggle, launcherAct, launcherTipNow,
     false},
};

void togglePress(platform::App& app, const Toggle& t, int button) {
    auto& v = forms::Velmorine(app);
    if (t.soundButton)
        t.hover(app);
    else
        gainExperience(app);
    setCounters(app, 8, 9);
    commonPress(v.*t.bar, v.*t.flag, button);
}

// The release: a button that was active closes, one that was normal opens. Neither the
// counters nor the turn gate are touched, so the report shows even while she animates.
void toggleRelease(platform::App& app, const Toggle& t, int button) {
    if (button != LeftButton) return;
    auto& v = forms::Velmorine(app);
    const forms::ImageArray& b = v.*t.bar;
    if (v.*t.flag == 1) {
        b.showOnly(b.normal());
        say(app, stage::rowWithKey(t.rows, Closed));
        t.act(app, false);
    }
    if (v.*t.flag == 0) {
        b.showOnly(b.active());
        say(app, stage::rowWithKey(t.rows, Opened));
        t.act(app, true);
    }
}

// ---- the countdown button ----

void showCountdownImage(platform::App& app, int button, bool active) {
    if (button != LeftButton) return;
    const forms::ImageArray& b = forms::Velmorine(app).Bar6;
    b.showOnly(active ? b.active() : b.normal());
}

// The next click on her opens the countdown menu; the watchdog takes the request back when
// she has stopped offering it.
void offerCountdownMenu(platform::App& app) {
    forms::Talk(app).TimerOff.setEnabled(true);
    stage::offer(app, stage::kind::mTimer);
}

void countdownOff(platform::App& app) {
    auto& v = forms::Velmorine(app);
    setCounters(app, 7, 10);
    say(app, stage::rowWithKey(countdownNoticeRows(), Off));
    v.Bar6.showOnly(v.Bar6.normal());
    // A countdown whose time is up is stopped with its announcement.
    v.MiruneTaima.setEnabled(false);
    v.Zikandesu.setEnabled(false);
    stage::offer(app, stage::kind::mOhanasi);
    v.TimerCount = 0;
}

void countdownAgree(platform::App& app, int button) {
    const stage::TurnPlan plan{
        .counters = {7, 10},
        .reading = stage::Reading::Interrupts,
        .check = stage::ReadingCheck::BookAtRestElseNothing,
        .whileReading = {.rows = countdownInterruptedRows(), .selector = {.pick = stage::Pick::Draw, .n = 6}}};
    const stage::Outcome o = stage::perform(app, plan, countdownAgreeRows(), 6);
    // A press she cannot take up while handling the book leaves nothing asked for.
    if (o == stage::Outcome::BookMoving) {
        showCountdownImage(app, button, false);
        return;
    }
    if (o == stage::Outcome::Refused) say(app, stage::rowWithKey(countdownNoticeRows(), Busy));
    showCountdownImage(app, button, true);
    // Asked whatever she answered, reading or busy included: without the watchdog the button
    // would stay active for good once her line has gone.
    offerCountdownMenu(app);
}

void countdownRefuse(platform::App& app, int button) {
    const stage::TurnPlan plan{
        .counters = {7, 10},
        .reading = stage::Reading::PutsBookAway,
        .whileReading = {.rows = countdownReluctantRows(),
                         .selector = {.pick = stage::Pick::Draw, .n = 6},
                         .logged = stage::Logged::What::Her}};
    stage::perform(app, plan, countdownRefusalRows(), 6);
    // Nothing was asked for: the button rests again instead of staying pressed.
    showCountdownImage(app, button, false);
}

void countdownRelease(platform::App& app, int button) {
    const auto& v = forms::Velmorine(app);
    if (v.Bar6234Frag == 1)
        countdownOff(app);
    else if (v.Bar6234Frag == 0 && core::userData(app).MirunenoKigen >= 80)
        countdownAgree(app, button);
    else if (v.Bar6234Frag == 0)
        countdownRefuse(app, button);
}

// ---- the handlers of each button ----

void toggleButton(platform::App& app, const Toggle& t, const forms::MouseEvent& e) {
    switch (e.kind) {
    case forms::MouseEvent::Down:
        togglePress(app, t, e.button);
        break;
    case forms::MouseEvent::Move:
        t.hover(app);
        break;
    case forms::MouseEvent::Up:
        toggleRelease(app, t, e.button);
        break;
    }
}

void countdownButton(platform::App& app, const forms::MouseEvent& e) {
    auto& v = forms::Velmorine(app);
    switch (e.kind) {
    case forms::MouseEvent::Down:
        gainExperience(app);
        commonPress(v.Bar6, v.Bar6234Frag, e.button);
        break;
    case forms::MouseEvent::Move:
        showCountdownTip(app);
        break;
    case forms::MouseEvent::Up:
        countdownRelease(app, e.button);
        break;
    }
}

// The thin strip on top sends her to the task tray.
void trayStrip(platform::App& app, const forms::MouseEvent& e) {
    auto& v = forms::Velmorine(app);
    if (e.kind == forms::MouseEvent::Down) {
        setCounters(app, 4, 5);
        if (e.button == LeftButton) showPressed(v.Bar1);
    }
    if (e.kind == forms::MouseEvent::Up && e.button == LeftButton) startHideToTray(app);
}

void onMouse(const forms::ImageArray& b, std::function<void(const forms::MouseEvent&)> handler) {
    const auto released = [handler](const forms::MouseEvent& e) {
        if (e.kind == forms::MouseEvent::Up) letGo();
        handler(e);
    };
    for (QLabel* image : b.images)
        new forms::ControlMouse(image, released);
}

} // namespace

void showCountdownTip(platform::App& app) {
    const auto& v = forms::Velmorine(app);
    bothTips(v.Bar6, countdownTip(v.MiruneTaima.enabled(), v.TimerCount, v.MiruneTimerCount));
}

void TimerOff_Timer(platform::App& app) {
    auto& v = forms::Velmorine(app);
    if (v.Popupnosyurui == stage::kind::mTimer) return;
    v.Bar6.showOnly(v.Bar6.normal());
    stage::offer(app, stage::kind::mOhanasi);
    v.MiruneTaima.setEnabled(false);
    v.TimerCount = 0;
    v.Bar6234Frag = 1;
    forms::Talk(app).TimerOff.setEnabled(false);
}

void wireToolBar(forms::VelmorineForm& v) {
    platform::App& app = v.app();
    onMouse(v.Bar1, [&app](const forms::MouseEvent& e) { trayStrip(app, e); });
    for (const Toggle& t : Toggles)
        onMouse(v.*t.bar, [&app, &t](const forms::MouseEvent& e) { toggleButton(app, t, e); });
    onMouse(v.Bar6, [&app](const forms::MouseEvent& e) { countdownButton(app, e); });
}

} // namespace mascot
