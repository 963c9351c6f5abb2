#pragma once

#include "mascot/FramePictures.h"

#include <QString>

#include <vector>

namespace forms {
class VelmorineForm;
}
namespace forms {
class TalkForm;
}
namespace platform {
class App;
class Timer;
} // namespace platform

namespace mascot {

// Slots `from` to `to`, one a tick, counting up or down.
struct SlotRun {
    qint16 from;
    qint16 to;
};

// Tick `tick` of a run sets the timer's interval to `ms`, so its frame stays that long.
// With `draw` of 0 or more it does so only when the tick's own draw came out so.
struct Hold {
    qint16 tick;
    qint16 ms;
    qint16 draw = -1;
};

// The slots the main window keeps for the reading cycle (pageTurnFrame, readingBlinkFrame,
// putDownFrame, takeBackFrame, takeBackEndFrame), named so that a row stays data.
enum class KeptFrame : quint8 { None, PageTurn, ReadingBlink, PutDown, TakeBack, TakeBackEnd };

// One of her cel animations, as its timer plays it: every tick fills an on-demand set when
// it is empty, shows the next slot in AnimeFrame and applies its hold; the last tick switches
// the timer off, empties an on-demand set and hands on to whatever comes next.
struct CelAnimation {
    const char16_t* timer; // the timer that plays it
    core::Frames set;
    std::vector<SlotRun> slotRuns{};
    std::vector<Hold> holds{};
    // Waits, without advancing, while either squeal runs.
    bool pausesForSqueal = false;
    // Keeps the balloon's coloured copy in step with the balloon at every tick.
    bool copiesBalloon = false;
    // Draws one of n at the start of every tick (0: no draw).
    qint16 drawEachTick = 0;
    // Which of the main window's kept slots the run updates; it goes back to its value when
    // the run ends.
    KeptFrame keptFrame = KeptFrame::None;
    // What the end of a run switches on or off.
    void (*afterLastTick)(platform::App&) = nullptr;
    // A set filled on demand stays filled at the end of the run: the run comes again and again
    // while the set is up (the reading cycle), and a later run of the set lets it go.
    bool keepsSet = false;
};

// Her faces and gestures; the book animations of the reading cycle.
const std::vector<CelAnimation>& faceAnimationTable();
const std::vector<CelAnimation>& bookAnimationTable();
// The row a timer plays; nullptr for a timer without one.
const CelAnimation* celAnimation(const std::vector<CelAnimation>& table, const QString& timer);

// What one tick of a run shows, decided apart from the windows that show it: whether the
// run moves on (it waits while a squeal runs), the slot, the interval a hold sets (-1: none)
// and whether this is the run's last tick.
struct AnimationStep {
    bool advanced = false;
    qint16 slot = 0;
    qint16 holdMs = -1;
    bool ended = false;
};
// The step after `ticksShown` ticks of a run over `order`; `draw` is the tick's own draw.
AnimationStep stepAnimation(const CelAnimation& cel, const std::vector<qint16>& order, int ticksShown, bool squealing,
                            int draw);

// The slots a run shows, tick by tick.
std::vector<qint16> slotSequence(const CelAnimation& cel);

// Makes `timer` play `cel`. The run's position lives with the handler, so a window made
// anew starts its animations from scratch.
void playOn(platform::Timer& timer, platform::App& app, const CelAnimation& cel);
// Each timer of the list plays its row of the table.
void playAll(platform::App& app, const std::vector<CelAnimation>& table,
             std::initializer_list<platform::Timer*> timers);

// Her face and gesture animations on the main window and on Talk.
void wireAnimations(forms::VelmorineForm& v);
void wireTalkAnimations(forms::TalkForm& t);

} // namespace mascot
