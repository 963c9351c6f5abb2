#include "timekeeping/TimeSignal.h"

#include "forms/ChatMonitorForm.h"
#include "core/Globals.h"
#include "stage/Perform.h"
#include "stage/ReplyTurn.h"
#include "stage/Say.h"
#include "stage/SpeechLog.h"
#include "forms/Windows.h"
#include "stage/TurnGate.h"
#include "timekeeping/HourLines.h"

namespace timekeeping {

// Reading, she announces the hour from her book; otherwise when she is free. Either way the
// reading gate is free afterwards, and the talk gate is freed by the turn that took it: a turn
// that holds it across events (a typed sentence waiting for its answer) keeps it through the
// signal's tick.
void Osirase_Timer(platform::App& app) {
    const stage::TurnPlan plan{.reading = stage::Reading::Interrupts,
                               .flag = stage::ReadingFlag::ClearedWhenSaid,
                               .whileReading = {.instead = [&app] { ZihouTalk(app); }}};
    stage::perform(app, plan, [&app](stage::TurnHold&) { ZihouTalk(app); });
}

void ZihouTalk(platform::App& app) {
    // One reading of the clock for the hour and the minute, so that a tick at 13:59:59.999
    // never announces one o'clock as the clock turns two.
    const QTime now = app.now().time();
    auto& v = forms::Velmorine(app);
    if (now.minute() == 0) {
        QWidget* w = v.widget();
        w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
        AnnounceReady(app);
        const int draw = app.random().index(LinesPerHour);
        stage::setCounters(app, {8, 9});
        stage::sayRow(app, stage::rowWithKey(hourRows(), now.hour(), draw), stage::Logged::her());
    }
}

void AnnounceReady(platform::App& app) {
    auto& v = forms::Velmorine(app);
    const core::Globals& g = core::globals(app);
    stage::closeBookForAnnouncement(app);
    if (!v.widget()->isVisible()) v.widget()->show();
    if (g.ChatClosedByUser == 0) app.form<forms::ChatMonitorForm>().widget()->show();
    if (g.SoundFrag == 1) {
        v.MMControl1->command(QStringLiteral("prev"));
        v.MMControl1->command(QStringLiteral("play"));
    }
}

} // namespace timekeeping
