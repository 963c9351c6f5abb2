#include "dialogue/main/Farewells.h"

#include "dialogue/Stage.h"
#include "dialogue/main/ExitLines.h"
#include "forms/Windows.h"
#include "stage/ReadingInterruption.h"
#include "stage/ReplyNames.h"
#include "stage/Perform.h"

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

// Reading, she puts the book away with a line of her own; the good night itself then waits for
// the book to close.
void SayounaraTalk(platform::App& app) {
    const TurnPlan plan{.counters = {5, 8},
                        .reading = Reading::PutsBookAway,
                        .whileReading = {.rows = BedtimeReadingRows, .selector = {.pick = Pick::Draw, .n = 6}}};
    perform(app, plan, [&app](TurnHold&) {
        const int i = app.random().index(6);
        const int s = app.random().index(2);
        sayRow(app, BedtimeRows[static_cast<size_t>(i * 2 + s)], s == 0 ? Logged::nothing() : Logged::her());
    });
}

} // namespace dialogue
