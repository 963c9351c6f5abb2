// Her fourteen faces and gestures. Most go out to their last picture and back to the rest
// pose; a hold lengthens the frame of one tick, and an interval changed by a hold stays for
// the next run, so some faces step faster from their second time on.

#include "mascot/Animations.h"

namespace mascot {

const std::vector<CelAnimation>& faceAnimationTable() {
    static const std::vector<CelAnimation> table{
        {.timer = u"Mabatakisuru",
         .set = core::Frames::mabataki,
         .slotRuns = {{1, 2}, {1, 0}},
         .pausesForSqueal = true},
        {.timer = u"Nikottosuru",
         .set = core::Frames::Niko,
         .slotRuns = {{1, 2}, {1, 0}},
         .holds = {{2, 100}, {4, 500}},
         .pausesForSqueal = true,
         .copiesBalloon = true},
        {.timer = u"Nikottosuru2",
         .set = core::Frames::Niko2,
         .slotRuns = {{1, 6}, {5, 0}},
         .holds = {{9, 500}, {10, 80}}},
        {.timer = u"Syaberi1", .set = core::Frames::Syaberu1, .slotRuns = {{1, 3}, {2, 0}}, .copiesBalloon = true},
        {.timer = u"Warai", .set = core::Frames::Warau, .slotRuns = {{1, 7}, {6, 0}}, .holds = {{10, 300}, {11, 80}}},
        {.timer = u"Uruurusuru",
         .set = core::Frames::Uruuru,
         .slotRuns = {{1, 3}, {2, 0}},
         .holds = {{4, 1000}, {5, 100}}},
        {.timer = u"Ureiwo", .set = core::Frames::Urei, .slotRuns = {{1, 3}, {2, 0}}, .holds = {{5, 500}, {6, 100}}},
        {.timer = u"Gaantosuru", .set = core::Frames::Gaan, .slotRuns = {{1, 2}, {1, 0}}, .holds = {{2, 800}, {3, 80}}},
        {.timer = u"Metenninaru",
         .set = core::Frames::Meten,
         .slotRuns = {{1, 5}, {4, 0}},
         .holds = {{7, 600}, {8, 100}}},
        {.timer = u"Punpunsuru",
         .set = core::Frames::Punpun,
         .slotRuns = {{1, 7}, {6, 0}},
         .holds = {{10, 500}, {11, 80}}},
        {.timer = u"Kyattosuru", .set = core::Frames::Kya, .slotRuns = {{1, 3}, {2, 0}}, .holds = {{3, 500}, {4, 80}}},
        {.timer = u"Kyattosurua",
         .set = core::Frames::Kyaa,
         .slotRuns = {{1, 3}, {2, 0}},
         .holds = {{3, 500}, {4, 80}}},
        {.timer = u"Kamiwokakiageru",
         .set = core::Frames::kami,
         .slotRuns = {{1, 6}, {5, 0}},
         .holds = {{6, 500}, {7, 100}},
         .pausesForSqueal = true},
        // Coffee goes one way, from the cup brought in to slot 10, the rest pose.
        {.timer = u"Coffireru",
         .set = core::Frames::coffire,
         .slotRuns = {{1, 10}},
         .holds = {{5, 2000}, {6, 150}, {8, 500}, {9, 150}},
         .pausesForSqueal = true},
    };
    return table;
}

} // namespace mascot
