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

void putAway(SkdlForm& book, bool willing) {
    platform::App& app = book.app();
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

} // namespace

stage::TurnPlan putAwayPlan(stage::Counters counters, const QString& user) {
    return {.counters = counters,
            .reading = stage::Reading::PutsBookAway,
            .flag = stage::ReadingFlag::ClearedIfNotReading,
            .whileReading = {.rows = lines::PutAwayInterruptionRows,
                             .selector = {.pick = stage::Pick::Draw, .n = 6},
                             .logged = stage::Logged::What::Exchange,
                             .user = user,
                             .balloon = stage::Balloon::Message,
                             .kindAfter = stage::kind::mOhanasi}};
}

void handBackSkdl(SkdlForm& book) {
    // Her mood as the button found it: the gates below raise it when they let her talk.
    const bool willing = core::userData(book.app()).MirunenoKigen >= Willing;
    stage::TurnPlan plan = putAwayPlan(HandBackCounters, skdl::HandBackCaption);
    plan.whileReading.after = [&book, willing] {
        if (willing) storeAndRefresh(book);
    };
    // After an interruption her closing book keeps the gate shut: the user presses again.
    stage::perform(book.app(), plan, [&book, willing](stage::TurnHold&) { putAway(book, willing); });
}

} // namespace schedule
