/*
 * Handles the clock picture on her window: a mouse hook sends each move to the tool-tip and each
 * left release inside the picture to the click. The click earns two points and, by her mood, plays
 * the willing or unwilling pair of tables through stage::perform, whose outcome decides which menu
 * follows. The tool-tip reads the call watch's timer and the armed hour and minute straight from
 * her form.
 */
#include "timekeeping/ClockPicture.h"

#include "core/Settings.h"
#include "stage/Perform.h"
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
// since the book is still closing. Free, she answers with a face; the gate is hers only for
// the line.
bool answer(platform::App& app, std::span<const stage::ReplyRow> fromTheBook, std::span<const stage::ReplyRow> free) {
    // Found reading, she answers from the book rows by a draw of six and puts the book away; the
    // free rows are passed to perform separately with the same draw of six.
    const stage::TurnPlan plan{.counters = {8, 10},
                               .reading = stage::Reading::PutsBookAway,
                               .whileReading = {.rows = fromTheBook,
                                                .selector = {.pick = stage::Pick::Draw, .n = 6},
                                                .logged = stage::Logged::What::Her}};
    // Only a free answer counts as granted: reading, the gate refuses while the book closes, so
    // this returns false.
    return stage::perform(app, plan, free, 6) == stage::Outcome::Granted;
}

} // namespace

void TokeiGazou_Click(platform::App& app) {
    core::userData(app).TotalExperience += 2;
    // A mood of 80 or more is willing; 79 or less takes the reluctant path.
    const bool willing = core::userData(app).MirunenoKigen > 79;
    if (willing) {
        answer(app, clockInterruptedRows(), clockAgreeRows());
        // Willing, Talk50 is offered whatever answer returned, so the request menu follows even
        // after she closed the book.
        stage::offer(app, stage::kind::Talk50);
    } else {
        // Unwilling, mOhanasi is offered only when she answered free; after a reluctant book
        // answer nothing is offered.
        if (answer(app, clockReluctantRows(), clockRefusalRows())) stage::offer(app, stage::kind::mOhanasi);
    }
}

void TokeiGazou_MouseMove(platform::App& app) {
    auto& v = forms::Velmorine(app);
    // The tip shows the armed time only while the MiruneCallsuru timer is enabled; SetNowHour and
    // SetNowMin are read as they stand.
    v.TokeiGazou->setToolTip(callTip(v.MiruneCallsuru.enabled(), v.SetNowHour, v.SetNowMin));
}

void wireClockPicture(forms::VelmorineForm& v) {
    platform::App& app = v.app();
    new forms::ControlMouse(v.TokeiGazou, [&app](const forms::MouseEvent& e) {
        if (e.kind == forms::MouseEvent::Move) TokeiGazou_MouseMove(app);
        // A release counts as a click only for the left button and only inside the picture's rect,
        // so pressing and dragging off the picture does nothing.
        if (e.kind == forms::MouseEvent::Up && e.button == mascot::LeftButton &&
            forms::Velmorine(app).TokeiGazou->rect().contains(e.pos))
            TokeiGazou_Click(app);
    });
}

} // namespace timekeeping
