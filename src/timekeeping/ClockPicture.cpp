#include "timekeeping/ClockPicture.h"

#include "core/Settings.h"
#include "stage/ReadingInterruption.h"
#include "stage/SpeechLog.h"
#include "forms/ControlMouse.h"
#include "forms/Windows.h"
#include "mascot/ClickRouting.h"
#include "stage/PopupKinds.h"
#include "stage/Say.h"
#include "stage/TurnGate.h"
#include "timekeeping/ClockPictureLines.h"

namespace timekeeping {
namespace {

// Reading undisturbed, she answers from the book and closes it; the talk gate then refuses,
// since the book is still closing.
void answerFromTheBook(platform::App& app, const std::array<stage::VoicedLine, 6>& lines) {
    stage::HonyomuDousa(app);
    if (!stage::readingUndisturbed(app)) return;
    stage::speak(app, lines[app.random().index(6)]);
    stage::closeBook(app);
}

// Free, she answers with a face; the gate is hers only for the line.
bool answerFree(platform::App& app, const std::array<mascot::FacedLine, 6>& lines) {
    const stage::TalkTurn turn(app);
    if (!turn) return false;
    const mascot::FacedLine& l = lines[app.random().index(6)];
    stage::speak(app, l.line);
    stage::showFace(app, l.face);
    return true;
}

} // namespace

void TokeiGazou_Click(platform::App& app) {
    core::userData(app).TotalExperience += 2;
    stage::setCounters(app, {8, 10});
    const bool willing = core::userData(app).MirunenoKigen > 79;
    if (willing) {
        answerFromTheBook(app, clockInterruptedLines());
        answerFree(app, clockAgreeLines());
        stage::offer(app, stage::kind::Talk50);
    } else {
        answerFromTheBook(app, clockReluctantLines());
        if (answerFree(app, clockRefusalLines())) stage::offer(app, stage::kind::mOhanasi);
    }
}

void TokeiGazou_MouseMove(platform::App& app) {
    auto& v = forms::Velmorine(app);
    v.TokeiGazou->setToolTip(callTip(v.MiruneCallsuru.enabled(), v.SetNowHour, v.SetNowMin));
}

void wireClockPicture(forms::VelmorineForm& v) {
    platform::App& app = v.app();
    new forms::ControlMouse(v.TokeiGazou, [&app](const forms::MouseEvent& e) {
        if (e.kind == forms::MouseEvent::Move) TokeiGazou_MouseMove(app);
        if (e.kind == forms::MouseEvent::Up && e.button == mascot::LeftButton &&
            forms::Velmorine(app).TokeiGazou->rect().contains(e.pos))
            TokeiGazou_Click(app);
    });
}

} // namespace timekeeping
