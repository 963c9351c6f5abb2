#include "timekeeping/MiruneYobidasiHandlers.h"

#include "forms/Windows.h"
#include "mascot/ToolBar.h"
#include "media/MediaLists.h"
#include "media/ThemeMusic.h"
#include "schedule/SkdlCall.h"
#include "schedule/SkdlForm.h"
#include "stage/Perform.h"
#include "timekeeping/CallUpTexts.h"
#include "timekeeping/MiruneYobidasiForm.h"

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
void sayClosingLine(platform::App& app) { stage::perform(app, {.counters = {5, 8}}, callUpClosingRows(), 6); }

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

// Sized, centred and captioned: the call-up theme follows unless this is the automatic exit's
// farewell.
void Form_Load(MiruneYobidasiForm& w) {
    platform::App& app = w.app();
    w.sizeAndCentre();
    if (forms::Talk(app).ZidouSyuuryou.enabled()) {
        w.setCaption(QString::fromUtf16(FarewellCaption));
        return;
    }
    w.setCaption(QString::fromUtf16(CallUpCaption));
    forms::Talk2(app).MusicYobidasu.setEnabled(true);
}

void Form_Click(MiruneYobidasiForm& w) {
    platform::App& a = w.app();
    auto& v = forms::Velmorine(a);
    stopEveryAlarm(v);
    sayClosingLine(a);
    resetCountdown(v);
    reopenSkdlAtCallingSlot(a);
    a.unload<MiruneYobidasiForm>();
}

// The themes stop with the window, and a call-up theme still waiting for its moment is dropped:
// no tune starts with no window left to stop it.
void Form_Unload(MiruneYobidasiForm& w) {
    platform::App& a = w.app();
    schedule::skdlCall(a).SkdlCallFlag = 0;
    forms::Talk2(a).MusicYobidasu.setEnabled(false);
    media::closeThemes(a);
}

} // namespace

void wireMiruneYobidasi(MiruneYobidasiForm& w) {
    w.Form_Load = [&w] { Form_Load(w); };
    w.Form_Click = [&w] { Form_Click(w); };
    w.Form_Unload = [&w] { Form_Unload(w); };
}

void MiruneCall_Timer(platform::App& app) {
    media::LoadYobidasiGazou(app);
    app.form<MiruneYobidasiForm>().Show();
    forms::Talk(app).MiruneCall.setEnabled(false);
}

} // namespace timekeeping
