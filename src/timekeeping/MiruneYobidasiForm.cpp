#include "timekeeping/MiruneYobidasiForm.h"

#include "forms/Windows.h"
#include "mascot/ToolBar.h"
#include "media/MediaLists.h"
#include "media/ThemeMusic.h"
#include "schedule/SkdlCall.h"
#include "schedule/SkdlForm.h"
#include "stage/Say.h"
#include "stage/SpeechLog.h"
#include "stage/TurnGate.h"
#include "stage/VoicedLine.h"
#include "timekeeping/CallUpTexts.h"
#include "timekeeping/CallUpWindow.h"

namespace timekeeping {
namespace {

// Every alarm that may be announcing: the call at a chosen time, the countdown and the
// schedule's slot.
void stopEveryAlarm(forms::VelmorineForm& v) {
    for (platform::Timer* t : {&v.Zikandesuyo, &v.MiruneCallsuru, &v.Zikandesu, &v.MiruneTaima, &v.SkdlZikandesuyo})
        t->setEnabled(false);
}

// Her closing line when she is free. The gate is hers only for the line: the next turn finds
// it free again.
void sayClosingLine(platform::App& app) {
    const stage::TalkTurn turn(app, 5, 8);
    if (!turn) return;
    stage::sayRow(app, stage::drawRow(app, callUpClosingRows(), 6), stage::Logged::her());
}

void resetCountdown(forms::VelmorineForm& v) {
    v.Yobidasukaisuu = 0;
    v.TimerCount = 0;
    v.Bar6234Frag = 1;
    v.Bar6.showNormal();
}

// A call of the schedule book: the book is made afresh, so that its load opens today's page at
// the slot that called, and its tool-bar button shows it open.
void reopenSkdlAtCallingSlot(platform::App& app) {
    if (schedule::skdlCall(app).SkdlCallFlag != 1) return;
    app.unload<schedule::SkdlForm>();
    app.form<schedule::SkdlForm>().Show();
    auto& v = forms::Velmorine(app);
    mascot::readToggleState(v.Bar2, v.Bar2234Frag);
    v.Bar2.showOnly(v.Bar2.active());
    schedule::skdlCall(app).SkdlCallFlag = 0;
}

} // namespace

MiruneYobidasiForm::MiruneYobidasiForm(platform::App& app)
    : WindowForm(app), window_(std::make_unique<CallUpWindow>()) {
    window_->onClick = [this] { Form_Click(); };
    window_->onClose = [this] { this->app().unload<MiruneYobidasiForm>(); };
}

MiruneYobidasiForm::~MiruneYobidasiForm() = default;

QWidget* MiruneYobidasiForm::widget() const { return window_.get(); }

void MiruneYobidasiForm::setPicture(const QPixmap& picture) { window_->setPicture(picture); }

const QPixmap& MiruneYobidasiForm::Picture() const { return window_->picture(); }

void MiruneYobidasiForm::Show() { window_->show(); }

QString MiruneYobidasiForm::Caption() const { return window_->windowTitle(); }

// The designed size on a screen of 15 twips per pixel; on any other screen the size the window
// has always computed for it, about 355 pixels wide. Centred on the screen.
void MiruneYobidasiForm::sizeAndCentre() {
    const platform::ScreenMetrics& s = app().screen();
    const int tx = s.twipsPerPixelX;
    const int ty = s.twipsPerPixelY;
    constexpr auto Order = forms::Scaling::LengthFirst;
    setOuterSize(onDrawnScreen() ? forms::TwipsSize{5325, 5615}
                                 : forms::TwipsSize{acrossScreen(5325, Order),
                                                    downScreen(5615, Order, DesignClientHeight / ty + 12)});
    const QPoint origin = s.screens.empty() ? QPoint() : s.screens.front().topLeft();
    window_->move(origin + QPoint((s.widthTwips - Width()) / 2 / tx, (s.heightTwips - Height()) / 2 / ty));
}

void MiruneYobidasiForm::onLoad() {
    sizeAndCentre();
    if (forms::Talk(app()).ZidouSyuuryou.enabled()) {
        window_->setWindowTitle(QString::fromUtf16(FarewellCaption));
        return;
    }
    window_->setWindowTitle(QString::fromUtf16(CallUpCaption));
    forms::Talk2(app()).MusicYobidasu.setEnabled(true);
}

void MiruneYobidasiForm::Form_Click() {
    platform::App& a = app();
    auto& v = forms::Velmorine(a);
    stopEveryAlarm(v);
    sayClosingLine(a);
    resetCountdown(v);
    reopenSkdlAtCallingSlot(a);
    a.unload<MiruneYobidasiForm>();
}

// The themes stop with the window, and a call-up theme still waiting for its moment is dropped:
// no tune starts with no window left to stop it.
void MiruneYobidasiForm::onUnload() {
    platform::App& a = app();
    schedule::skdlCall(a).SkdlCallFlag = 0;
    forms::Talk2(a).MusicYobidasu.setEnabled(false);
    media::closeThemes(a);
}

void MiruneCall_Timer(platform::App& app) {
    media::LoadYobidasiGazou(app);
    app.form<MiruneYobidasiForm>().Show();
    forms::Talk(app).MiruneCall.setEnabled(false);
}

void unloadMiruneYobidasi(platform::App& app) { app.unload<MiruneYobidasiForm>(); }

} // namespace timekeeping
