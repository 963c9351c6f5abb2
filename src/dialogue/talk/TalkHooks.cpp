/*
 * Actions and lookups that reply tables hook into: two read a value a selector picks on, the rest
 * change mood, the sheep count or the exit timers, or reopen name entry. Mood drops go through
 * lowerMood, which never lets MirunenoKigen fall below -1000.
 */
#include "dialogue/talk/TalkTables.h"

#include "core/Settings.h"
#include "dialogue/Stage.h"
#include "dialogue/main/Farewells.h"
#include "dialogue/main/NameEntryHandlers.h"
#include "forms/Windows.h"
#include "stage/ReadingInterruption.h"
#include "stage/TurnGate.h"
#include "timekeeping/MiruneYobidasiForm.h"

#include <algorithm>

namespace dialogue {
namespace {

void lowerMood(platform::App& app, int step) {
    qint16& mood = core::userData(app).MirunenoKigen;
    // The subtraction is done in int, so a mood of -900 with step 200 gives -1100, clamped to
    // -1000 before the cast back to qint16.
    mood = static_cast<qint16>(std::max(-1000, mood - step));
}

} // namespace

qint16 herCondition(platform::App& app) { return forms::Velmorine(app).MirunenoTyousi; }

qint16 sheepCount(platform::App& app) { return forms::Talk(app).Zzz; }

void sheepCountLine(Turn& t) { t.shown.line = t.shown.line.arg(forms::Talk(t.app).Zzz); }

void countSheep(Turn& t) {
    qint16& count = forms::Talk(t.app).Zzz;
    // Counts up and wraps at 1000: 999 becomes 1000, and 1000 becomes 0.
    count = count >= 1000 ? 0 : static_cast<qint16>(count + 1);
}

void forgive(Turn& t) {
    forms::Talk(t.app).KigenCount.setEnabled(true);
    stage::raiseMood(t.app, 50);
}

void takeOffence(Turn& t) { lowerMood(t.app, 200); }

void goToSleep(Turn& t) { forms::Talk(t.app).SokuSyuuryou.setEnabled(true); }

// Staying up never ends the program: the immediate exit that a good-night started stops too.
void stayUp(Turn& t) {
    stopAutomaticExit(t.app);
    forms::TalkForm& talk = forms::Talk(t.app);
    talk.SokuSyuuryou.setEnabled(false);
    talk.SokuSyuuryouCount = 0;
    // The call-up window of the automatic exit closes as well.
    timekeeping::unloadMiruneYobidasi(t.app);
}

void askNameAgain(Turn& t) { showNameEntry(t.app); }

void laughedAt(Turn& t) { lowerMood(t.app, 400); }

} // namespace dialogue
