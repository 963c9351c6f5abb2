#include "dialogue/main/Farewells.h"

#include "core/Globals.h"
#include "dialogue/Stage.h"
#include "stage/ReadingInterruption.h"
#include "stage/SpeechLog.h"
#include "stage/VoicedLine.h"
#include "dialogue/main/ExitLines.h"
#include "forms/Windows.h"
#include "stage/PopupKinds.h"
#include "stage/TurnGate.h"

namespace dialogue {
namespace {

void closeBookForBedtime(platform::App& app) {
    forms::VelmorineForm& v = forms::Velmorine(app);
    const int i = app.random().index(6);
    v.Message->setText(withName(app, BedtimeReadingLines[static_cast<size_t>(i)]));
    v.Messageft->setText(v.Message->text());
    closeBook(app);
    v.Popupnosyurui = stage::kind::Talk21;
}

void mSayounara_Click(platform::App& app) {
    forms::VelmorineForm& v = forms::Velmorine(app);
    const stage::TalkTurn turn(app, 5, 8);
    if (!turn) return;
    const int i = app.random().index(6);
    const int s = app.random().index(2);
    const VoicedLine& line = GoodbyeLines[static_cast<size_t>(i)].set[s];
    v.Message->setText(withName(app, line.text));
    forms::playVoice(app, line.voice);
    v.Messageft->setText(v.Message->text());
    (s == 0 ? v.Nikottosuru : v.Uruurusuru).setEnabled(true);
    v.Popupnosyurui = stage::kind::mSyuuryou;
    core::globals(app).UserUtterance = v.menu(QStringLiteral("mSayounara")).caption;
    FinishTurn(app);
}

void mYappari_Click(platform::App& app) {
    forms::VelmorineForm& v = forms::Velmorine(app);
    if (const stage::TalkTurn turn(app, 8, 9); turn) {
        const int i = app.random().index(6);
        const int s = app.random().index(2);
        const VoicedLine& line = StayLines[static_cast<size_t>(i)].set[s];
        v.Message->setText(withName(app, line.text));
        forms::playVoice(app, line.voice);
        v.Messageft->setText(v.Message->text());
        (s == 0 ? v.Nikottosuru : v.Syaberi1).setEnabled(true);
        v.FollowUpTopic = 10;
        v.Popupnosyurui = 0;
        core::globals(app).UserUtterance = v.menu(QStringLiteral("mYappari")).caption;
        FinishTurn(app);
    }
    // Changing one's mind stops a running automatic exit even when she was too busy to answer.
    stopAutomaticExit(app);
}

} // namespace

void stopAutomaticExit(platform::App& app) {
    forms::Talk(app).ZidouSyuuryouCount = 0;
    forms::Talk(app).ZidouSyuuryou.setEnabled(false);
}

void SayounaraTalk(platform::App& app) {
    forms::VelmorineForm& v = forms::Velmorine(app);
    v.KaiwaCount = 5;
    v.KaiwaOffCount = 8;
    forms::Talk(app).HonyomuDousa();
    if (readingUndisturbed(app)) closeBookForBedtime(app);
    const stage::TalkTurn turn(app);
    if (!turn) return;
    const int i = app.random().index(6);
    const int s = app.random().index(2);
    const VoicedLine& line = BedtimeLines[static_cast<size_t>(i)].set[s];
    v.Message->setText(withName(app, line.text));
    forms::playVoice(app, line.voice);
    v.Messageft->setText(v.Message->text());
    if (s == 0) {
        v.Nikottosuru.setEnabled(true);
    } else {
        LogMascotLine(app);
        forms::Talk(app).Nikottosuru2.setEnabled(true);
    }
    v.Popupnosyurui = stage::kind::Talk21;
}

void wireFarewells(forms::VelmorineForm& v) {
    platform::App& app = v.app();
    v.menu(QStringLiteral("mSayounara")).onClick = [&app] { mSayounara_Click(app); };
    v.menu(QStringLiteral("mYappari")).onClick = [&app] { mYappari_Click(app); };
}

} // namespace dialogue
