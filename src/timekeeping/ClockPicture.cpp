#include "timekeeping/ClockPicture.h"

#include "core/Settings.h"
#include "stage/ReadingInterruption.h"
#include "stage/SpeechLog.h"
#include "forms/ControlMouse.h"
#include "forms/Windows.h"
#include "mascot/ClickRouting.h"
#include "stage/PopupKinds.h"
#include "stage/ReplyTurn.h"
#include "stage/Say.h"
#include "stage/TurnGate.h"
#include "timekeeping/ClockPictureLines.h"

namespace timekeeping {
namespace {

// Reading undisturbed, she answers from the book and closes it; the talk gate then refuses,
// since the book is still closing.
void answerFromTheBook(platform::App& app, std::span<const stage::ReplyRow> rows) {
    stage::HonyomuDousa(app);
    if (!stage::readingUndisturbed(app)) return;
    stage::sayRow(app, stage::drawRow(app, rows, 6), stage::Logged::her());
    stage::closeBook(app);
}

// Free, she answers with a face; the gate is hers only for the line.
bool answerFree(platform::App& app, std::span<const stage::ReplyRow> rows) {
    const stage::TalkTurn turn(app);
    if (!turn) return false;
    stage::sayRow(app, stage::drawRow(app, rows, 6), stage::Logged::her());
    return true;
}

} // namespace

void TokeiGazou_Click(platform::App& app) {
    core::userData(app).TotalExperience += 2;
    stage::setCounters(app, {8, 10});
    const bool willing = core::userData(app).MirunenoKigen > 79;
    if (willing) {
        answerFromTheBook(app, clockInterruptedRows());
        answerFree(app, clockAgreeRows());
        stage::offer(app, stage::kind::Talk50);
    } else {
        answerFromTheBook(app, clockReluctantRows());
        if (answerFree(app, clockRefusalRows())) stage::offer(app, stage::kind::mOhanasi);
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
