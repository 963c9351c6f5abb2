#include "timekeeping/AlarmAnnouncement.h"

#include "chatbot/ChatMonitorForm.h"
#include "core/Globals.h"
#include "core/Settings.h"
#include "dialogue/SpeechLog.h"
#include "forms/Voices.h"
#include "forms/Windows.h"
#include "mascot/Faces.h"
#include "mascot/TurnGate.h"
#include "timekeeping/TimeSignal.h"

namespace timekeeping {
namespace {

// Out of the task bar and out of the tray: the tray strip at rest, and her voices on again
// before she says one.
void bringBack(platform::App& app) {
    auto& v = forms::Velmorine(app);
    QWidget* w = v.widget();
    w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    v.Bar1.showNormal();
    core::globals(app).TrayFrag = 0;
}

void showWindows(platform::App& app) {
    forms::Velmorine(app).widget()->show();
    if (core::globals(app).ChatClosedByUser == 0) app.form<chatbot::ChatMonitorForm>().widget()->show();
}

void say(platform::App& app, const QString& line) {
    auto& v = forms::Velmorine(app);
    v.Message->setText(line);
    v.Messageft->setText(v.Message->text());
    dialogue::LogMascotLine(app);
}

bool callVoicesMissing(platform::App& app) {
    const core::KoeData& k = core::koeData(app);
    return k.path(18).isEmpty() && k.path(19).isEmpty();
}

bool announceFree(platform::App& app, const Announcement& a) {
    auto& v = forms::Velmorine(app);
    if (a.freeCount >= 0) v.KaiwaCount = a.freeCount;
    if (a.freeOffCount >= 0) v.KaiwaOffCount = a.freeOffCount;
    const mascot::TalkTurn turn(app);
    if (!turn) return false;
    v.Kmabatakisuru.setEnabled(false);
    v.KKaiwawosuru.setEnabled(true);
    mascot::showFace(app, app.random().index(2) == 1 ? mascot::Face::Nikottosuru : mascot::Face::Syaberi1);
    // The chime stands in for the call voices only when neither is there.
    if (callVoicesMissing(app)) AnnounceReady(app);
    const int voice = app.random().index(2);
    bringBack(app);
    forms::playVoice(app, voice == 0 ? forms::Voice::Wasurenai : forms::Voice::Zikandesu);
    showWindows(app);
    say(app, a.freeLine);
    forms::Talk(app).MiruneCall.setEnabled(true);
    a.spend(v);
    v.Popupnosyurui = 0;
    return true;
}

void announceReading(platform::App& app, const Announcement& a) {
    auto& v = forms::Velmorine(app);
    auto& talk = forms::Talk(app);
    v.KaiwaCount = a.readingCount;
    v.KaiwaOffCount = a.readingOffCount;
    talk.HonyomuDousa();
    if (!v.Khonwoyomu.enabled() || talk.HonyomuDousaFrag != 1) return;
    AnnounceReady(app);
    bringBack(app);
    showWindows(app);
    say(app, a.readingLine);
    talk.MiruneCall.setEnabled(true);
    a.spend(v);
    v.Honwotoziru.setEnabled(true);
    v.Popupnosyurui = 0;
    talk.HonyomuDousaFrag = 0;
}

} // namespace

void announceAlarm(platform::App& app, const Announcement& a) {
    // The two exclude each other: free means no animation at all, the reading loop included.
    announceFree(app, a);
    announceReading(app, a);
}

} // namespace timekeeping
