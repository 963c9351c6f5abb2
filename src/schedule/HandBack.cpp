/*
 * Runs the turn in which a book is handed back to her. handBack plans the turn through
 * stage::perform: if she is reading, she first puts her own book away with an interruption line;
 * otherwise she either runs the caller's takeIt or says a refusal. handBackSkdl fills in those
 * steps for the schedule book. Her willingness is read from her mood once, before the turn runs,
 * so any mood the turn itself adds cannot change the outcome.
 */
#include "schedule/HandBack.h"

#include "core/Globals.h"
#include "core/Settings.h"
#include "forms/Windows.h"
#include "schedule/ScheduleLines.h"
#include "schedule/SkdlBook.h"
#include "schedule/SkdlForm.h"
#include "stage/Perform.h"
#include "stage/Say.h"

namespace schedule {
namespace {

constexpr stage::Counters HandBackCounters{4, 7};
// Mood threshold for taking the book: 80 or more is willing, 79 refuses.
constexpr qint16 Willing = 80;

// Logs the row as an exchange with the user's line, then offers the mOhanasi kind.
void sayAnswer(platform::App& app, const stage::ReplyRow& row, const QString& user) {
    stage::sayRow(app, row, stage::Logged::exchange(user));
    stage::offer(app, stage::kind::mOhanasi);
}

} // namespace

void handBack(platform::App& app, const QString& user, const std::function<void()>& afterReading,
              const std::function<void()>& takeIt) {
    // Her mood as the press found it: the gates below raise it when they let her talk.
    const bool willing = core::userData(app).MirunenoKigen >= Willing;
    const stage::TurnPlan plan{.counters = HandBackCounters,
                               .reading = stage::Reading::PutsBookAway,
                               .flag = stage::ReadingFlag::ClearedIfNotReading,
                               .whileReading = {.rows = lines::PutAwayInterruptionRows,
                                                .selector = {.pick = stage::Pick::Draw, .n = 6},
                                                .logged = stage::Logged::What::Exchange,
                                                .user = user,
                                                .balloon = stage::Balloon::Message,
                                                .kindAfter = stage::kind::mOhanasi,
                                                .after = [&] {
                                                    // afterReading may be empty, and it runs only when
                                                    // she was willing at the press.
                                                    if (willing && afterReading) afterReading();
                                                }}};
    stage::perform(app, plan, [&](stage::TurnHold&) {
        // Unwilling: a refusal row is drawn and said, takeIt never runs, and the book stays open.
        if (!willing) {
            sayAnswer(app, stage::drawRow(app, lines::PutAwayRefusalRows), user);
            return;
        }
        takeIt();
    });
}

void handBackSkdl(SkdlForm& book) {
    platform::App& app = book.app();
    handBack(
        app, skdl::HandBackCaption, [&book] { storeAndRefresh(book); },
        [&] {
            // Honwomodosu is re-enabled and the entry is saved while the window still exists; only
            // then is the form unloaded.
            showClosedLook(book);
            sayAnswer(app, stage::drawRow(app, lines::PutAwayRows), skdl::HandBackCaption);
            forms::Velmorine(app).Honwomodosu.setEnabled(true);
            SaveSkdlEntry(book);
            app.unload<SkdlForm>();
        });
}

} // namespace schedule
