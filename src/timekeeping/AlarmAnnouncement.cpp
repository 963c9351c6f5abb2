#include "timekeeping/AlarmAnnouncement.h"

#include "core/Settings.h"
#include "stage/Say.h"
#include "stage/SpeechLog.h"
#include "forms/Voices.h"
#include "forms/Windows.h"
#include "stage/Faces.h"
#include "mascot/Tray.h"
#include "stage/Perform.h"
#include "stage/TurnGate.h"
#include "timekeeping/TimeSignal.h"

namespace timekeeping {
namespace {

bool callVoicesMissing(platform::App& app) {
    const core::KoeData& k = core::koeData(app);
    return k.path(18).isEmpty() && k.path(19).isEmpty();
}

// Her line into the balloon, its copy and the log, with the counters of a line said by itself.
void say(platform::App& app, const Announcement& a, const stage::ReplyRow& row) {
    stage::Spoken spoken = stage::spokenRow(app, row);
    spoken.line = a.line(app, row.line);
    spoken.counters = {8, 9};
    stage::say(app, spoken, stage::Logged::her());
}

bool announceFree(platform::App& app, const Announcement& a) {
    auto& v = forms::Velmorine(app);
    return stage::perform(app, {}, [&](stage::TurnHold&) {
        stage::startConversationMode(app);
        const int face = app.random().index(2);
        // The chime stands in for the call voices only when neither is there.
        if (callVoicesMissing(app)) AnnounceReady(app);
        const int voice = app.random().index(2);
        // Out of the tray or the task bar, her voices on again before she says one.
        mascot::comeBack(app);
        say(app, a, stage::rowWithKey(a.freeRows, face, voice));
        forms::Talk(app).MiruneCall.setEnabled(true);
        a.spend(v);
        stage::offer(app, stage::kind::mOhanasi);
    }) == stage::Outcome::Granted;
}

// Reading, she shows both windows, closes her book and calls. Otherwise nothing: the free
// announcement has had its turn.
void announceReading(platform::App& app, const Announcement& a) {
    const auto reading = [&app, &a] {
        AnnounceReady(app);
        mascot::comeBack(app);
        say(app, a, a.readingRows.front());
        forms::Talk(app).MiruneCall.setEnabled(true);
        a.spend(forms::Velmorine(app));
        stage::offer(app, stage::kind::mOhanasi);
    };
    const stage::TurnPlan plan{.reading = stage::Reading::Interrupts,
                               .check = stage::ReadingCheck::AnyBook,
                               .flag = stage::ReadingFlag::ClearedWhenSaid,
                               .whileReading = {.instead = reading},
                               .gate = stage::Gate::None};
    stage::perform(app, plan, nullptr);
}

} // namespace

void announceAlarm(platform::App& app, const Announcement& a) {
    // The two exclude each other: free means no animation at all, the reading loop included.
    announceFree(app, a);
    announceReading(app, a);
    // Last, over the counters her line set: the tick leaves the alarm's own, spoken or not.
    stage::setCounters(app, {a.count, a.offCount});
}

} // namespace timekeeping
