// The book animations of her reading cycle, and of handing a book over and taking it back.
// Honmiru holds the book frames (1 to 12 lifting it, up to 25 reading, 26 and 27 a blink,
// 21 to 24 a page), Hondasu the hand-over and Hontoziru the closing.

#include "mascot/Animations.h"
#include "mascot/IdleLife.h"

namespace mascot {

const std::vector<CelAnimation>& bookAnimationTable() {
    static const std::vector<CelAnimation> table{
        {.timer = u"Honwotoru",
         .set = core::Frames::Honmiru,
         .slotRuns = {{1, 25}},
         .holds = {{6, 500}, {7, 120}},
         .pausesForSqueal = true,
         .afterLastTick = bookIsUp},
        // One page in four stays a moment longer on its first frame.
        {.timer = u"Mekuru",
         .set = core::Frames::Honmiru,
         .slotRuns = {{21, 24}},
         .holds = {{1, 1500, 1}, {2, 200}},
         .drawEachTick = 4,
         .keptFrame = KeptFrame::PageTurn,
         .keepsSet = true},
        {.timer = u"Honmabataki",
         .set = core::Frames::Honmiru,
         .slotRuns = {{26, 27}, {26, 25}},
         .keptFrame = KeptFrame::ReadingBlink,
         .keepsSet = true},
        {.timer = u"Honwotoziru", .set = core::Frames::Hontoziru, .slotRuns = {{1, 2}}, .afterLastTick = bookIsClosed},
        {.timer = u"Modosu",
         .set = core::Frames::Honmiru,
         .slotRuns = {{12, 0}},
         .keptFrame = KeptFrame::PutDown,
         .afterLastTick = bookIsDown},
        {.timer = u"Honwodasu",
         .set = core::Frames::Honmiru,
         .slotRuns = {{1, 12}},
         .holds = {{6, 500}, {7, 120}, {11, 500}, {12, 120}},
         .pausesForSqueal = true,
         .afterLastTick = handOverSecondHalf},
        {.timer = u"Honwodasua",
         .set = core::Frames::Hondasu,
         .slotRuns = {{1, 5}},
         .holds = {{2, 500}, {3, 120}},
         .pausesForSqueal = true},
        {.timer = u"Honwomodosu",
         .set = core::Frames::Hondasu,
         .slotRuns = {{4, 0}},
         .holds = {{3, 500}, {4, 120}},
         .pausesForSqueal = true,
         .keptFrame = KeptFrame::TakeBack,
         .afterLastTick = takeBackSecondHalf},
        {.timer = u"Honwomodosua",
         .set = core::Frames::Honmiru,
         .slotRuns = {{11, 0}},
         .holds = {{1, 500}, {2, 120}},
         .pausesForSqueal = true,
         .keptFrame = KeptFrame::TakeBackEnd},
    };
    return table;
}

} // namespace mascot
