#include "schedule/HandBack.h"

#include "core/Globals.h"
#include "core/Settings.h"
#include "forms/Windows.h"
#include "schedule/ScheduleLines.h"
#include "schedule/SkdlBook.h"
#include "schedule/SkdlForm.h"
#include "stage/ReadingInterruption.h"
#include "stage/Say.h"
#include "stage/TurnGate.h"

namespace schedule {
namespace {

constexpr stage::Counters HandBackCounters{4, 7};
constexpr qint16 Willing = 80;

const stage::ReplyRow& drawRow(platform::App& app, const std::array<stage::ReplyRow, 6>& rows) {
    return rows[static_cast<size_t>(app.random().index(6))];
}

void sayAnswer(platform::App& app, const stage::ReplyRow& row) {
    stage::sayRow(app, row, stage::Logged::exchange(skdl::HandBackCaption));
    stage::offer(app, stage::kind::mOhanasi);
}

} // namespace

void handBackSkdl(SkdlForm& book) {
    platform::App& app = book.app();
    stage::setCounters(app, HandBackCounters);
    // Her mood as the button found it: the gates below raise it when they let her talk.
    const bool willing = core::userData(app).MirunenoKigen >= Willing;

    stage::HonyomuDousa(app);
    if (stage::readingUndisturbed(app)) {
        core::globals(app).UserUtterance = skdl::HandBackCaption;
        stage::closeBookAndSay(app, drawRow(app, lines::PutAwayInterruptionRows));
        if (willing) storeAndRefresh(book);
    } else {
        stage::freeReadingGate(app);
    }

    // After an interruption her closing book keeps the gate shut: the user presses again.
    const stage::TalkTurn turn(app);
    if (!turn) return;
    if (!willing) {
        sayAnswer(app, drawRow(app, lines::PutAwayRefusalRows));
        return;
    }
    showClosedLook(book);
    sayAnswer(app, drawRow(app, lines::PutAwayRows));
    forms::Velmorine(app).Honwomodosu.setEnabled(true);
    SaveSkdlEntry(book);
    app.unload<SkdlForm>();
}

} // namespace schedule
