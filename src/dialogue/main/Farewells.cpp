#include "dialogue/main/Farewells.h"

#include "dialogue/Stage.h"
#include "dialogue/main/ExitLines.h"
#include "forms/Windows.h"
#include "stage/ReadingInterruption.h"
#include "stage/ReplyNames.h"
#include "stage/TurnGate.h"

#include <array>

namespace dialogue {
namespace {

using namespace names;

constexpr Selector SixThenTwo{.pick = Pick::TwoDraws, .n = 6, .m = 2};

// Changing one's mind stops a running automatic exit even when she was too busy to answer.
void stopExit(Turn& t) { stopAutomaticExit(t.app); }

const std::array Items{
    ReplyItem{OnVelmorine, u"mSayounara", {.counters = {5, 8}, .selector = SixThenTwo, .rows = GoodbyeRows}},
    ReplyItem{OnVelmorine, u"mYappari", {.counters = {8, 9}, .selector = SixThenTwo, .rows = StayRows, .last = stopExit}},
};

} // namespace

std::span<const ReplyItem> farewellItems() { return Items; }

void stopAutomaticExit(platform::App& app) {
    forms::Talk(app).ZidouSyuuryouCount = 0;
    forms::Talk(app).ZidouSyuuryou.setEnabled(false);
}

void SayounaraTalk(platform::App& app) {
    setCounters(app, {5, 8});
    HonyomuDousa(app);
    if (readingUndisturbed(app)) {
        sayRow(app, BedtimeReadingRows[static_cast<size_t>(app.random().index(6))]);
        closeBook(app);
    }
    const TalkTurn turn(app);
    if (!turn) return;
    const int i = app.random().index(6);
    const int s = app.random().index(2);
    sayRow(app, BedtimeRows[static_cast<size_t>(i * 2 + s)], s == 0 ? Logged::nothing() : Logged::her());
}

} // namespace dialogue
