#include "timekeeping/Countdown.h"

#include "core/Globals.h"
#include "stage/Say.h"
#include "stage/SpeechLog.h"
#include "stage/VoicedLine.h"
#include "forms/Windows.h"
#include "mascot/ToolBar.h"
#include "mascot/ToolBarLines.h"
#include "platform/Menu.h"
#include "timekeeping/AlarmAnnouncement.h"

namespace timekeeping {
namespace {

const CountdownLength* lengthOf(const QString& item) {
    for (const CountdownLength& l : countdownLengths())
        if (item == QString::fromUtf16(l.item)) return &l;
    return nullptr;
}

// A new countdown first ends one still announcing, so that it is not dropped when the old
// one's repeats run out; and a budget the old one left below zero is taken as spent, so that
// every countdown the user sets is announced at least once. A countdown still counting just
// starts again from the new length.
void startCount(platform::App& app, qint16 minutes) {
    auto& v = forms::Velmorine(app);
    if (v.Zikandesu.enabled()) {
        v.Zikandesu.setEnabled(false);
        v.MiruneTaima.setEnabled(false);
    }
    if (v.Yobidasukaisuu < 0) v.Yobidasukaisuu = 0;
    v.TimerCount = static_cast<qint16>(60 * minutes);
    v.MiruneTimerCount = minutes;
    v.MiruneTaima.setEnabled(true);
    stage::offer(app, stage::kind::mOhanasi);
}

void buttonAtRest(forms::VelmorineForm& v) {
    v.Bar6.showNormal();
    v.Bar6234Frag = 1;
}

// She was too busy to answer: the notice stands in for her line, and the user's choice is
// logged with it.
void noticeWhileBusy(stage::Turn& t, int key) {
    stage::sayRow(t.app, stage::rowWithKey(countdownBusyRows(), key), stage::Logged::exchange(t.item.caption),
                  stage::Balloon::Message);
}

void spendCountdownRepeat(forms::VelmorineForm& v) { --v.Yobidasukaisuu; }

QString announcement(platform::App& app, const char16_t* text) {
    // The minutes first, then the name: a name holding "%1" stays as typed.
    return stage::withName(app, QString::fromUtf16(text).arg(forms::Velmorine(app).MiruneTimerCount));
}

} // namespace

void startCountdown(stage::Turn& t) {
    if (const CountdownLength* l = lengthOf(t.item.name())) startCount(t.app, l->minutes);
}

void countdownChosen(stage::Turn& t) {
    auto& v = forms::Velmorine(t.app);
    const CountdownLength* l = lengthOf(t.item.name());
    if (!t.accepted && l) {
        noticeWhileBusy(t, l->minutes);
        startCount(t.app, l->minutes);
    }
    v.Bar6234Frag = 0;
    v.Bar6.showOnly(v.Bar6.active());
    forms::Talk(t.app).TimerOff.setEnabled(false);
}

void countdownStopped(stage::Turn& t) {
    auto& v = forms::Velmorine(t.app);
    if (!t.accepted) {
        noticeWhileBusy(t, NoCountdownNotice);
        forms::Talk(t.app).TimerOff.setEnabled(false);
    }
    v.Zikandesu.setEnabled(false);
    v.MiruneTaima.setEnabled(false);
    stage::offer(t.app, stage::kind::mOhanasi);
    buttonAtRest(v);
    v.TimerCount = 0;
}

// Every second: one second less; from the second after the time is up, the announcement (one
// that runs goes on). Its spent budget ends everything within a second of its last line.
void MiruneTaima_Timer(platform::App& app) {
    auto& v = forms::Velmorine(app);
    --v.TimerCount;
    if (v.TimerCount < 0) {
        v.TimerCount = 0;
        v.Zikandesu.setEnabled(true);
    }
    if (v.Yobidasukaisuu < 0) {
        v.Yobidasukaisuu = 0;
        v.Zikandesu.setEnabled(false);
        v.MiruneTaima.setEnabled(false);
        v.TimerCount = 0;
        buttonAtRest(v);
    }
    mascot::showCountdownTip(app);
}

void Zikandesu_Timer(platform::App& app) {
    announceAlarm(app, {.count = 4,
                        .offCount = 7,
                        .freeRows = countdownAnnouncementRows(),
                        .readingRows = countdownReadingAnnouncementRows(),
                        .line = announcement,
                        .spend = spendCountdownRepeat});
}

bool countdownAtRest(platform::App& app) {
    // Asked between any two events: it must never be what makes a window.
    if (!app.loaded<forms::VelmorineForm>()) return false;
    const auto& v = forms::Velmorine(app);
    if (v.TimerCount != 0 || !v.Zikandesu.enabled() || v.Yobidasukaisuu < 0) return false;
    const QString tip = mascot::countdownTip(true, 0, v.MiruneTimerCount);
    return v.Bar6[v.Bar6.normal()]->toolTip() == tip && v.Bar6[v.Bar6.active()]->toolTip() == tip;
}

} // namespace timekeeping
