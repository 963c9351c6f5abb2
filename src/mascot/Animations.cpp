/*
 * Plays cel animations on timers. slotSequence expands a row's slot runs into the order of slots,
 * tick by tick. playOn attaches a tick handler that shares its Run through a pointer. Each tick
 * asks stepAnimation for the slot, any hold and whether the run ends, then shows the frame.
 * stepAnimation touches no window. The last tick stops the timer, releases an on-demand set unless
 * it is kept, puts the kept slot back and calls afterLastTick.
 */
#include "mascot/Animations.h"

#include "stage/Say.h"

#include "forms/Windows.h"
#include "platform/Timer.h"

#include <memory>

namespace mascot {
namespace {

// Where a run stands: ticks shown so far, and the main window's frame index as it was
// before the run began.
struct Run {
    // Counts advanced ticks only, and goes back to 0 at the end so the next run starts again at
    // order[0].
    qint16 ticks = 0;
    qint16 homeIndex = 0;
};

bool squealing(const forms::VelmorineForm& v) { return v.Kyattosuru.enabled() || v.Kyattosurua.enabled(); }

void copyBalloon(forms::VelmorineForm& v) { stage::say(v.app(), {.balloon = stage::Balloon::Shadow}); }

qint16* keptSlot(forms::VelmorineForm& v, KeptFrame kept) {
    switch (kept) {
    case KeptFrame::None:
        break;
    case KeptFrame::PageTurn:
        return &v.pageTurnFrame;
    case KeptFrame::ReadingBlink:
        return &v.readingBlinkFrame;
    case KeptFrame::PutDown:
        return &v.putDownFrame;
    case KeptFrame::TakeBack:
        return &v.takeBackFrame;
    case KeptFrame::TakeBackEnd:
        return &v.takeBackEndFrame;
    }
    return nullptr;
}

void trackIndex(forms::VelmorineForm& v, const CelAnimation& cel, Run& run, qint16 slot) {
    qint16* kept = keptSlot(v, cel.keptFrame);
    if (!kept) return;
    // The kept slot's value is saved on the first tick, before it is overwritten, so endRun can
    // put it back.
    if (run.ticks == 1) run.homeIndex = *kept;
    *kept = slot;
}

void endRun(platform::App& app, platform::Timer& timer, const CelAnimation& cel, Run& run) {
    timer.setEnabled(false);
    if (core::frameSetInfo(cel.set).onDemand && !cel.keepsSet) release(app, cel.set);
    if (qint16* kept = keptSlot(forms::Velmorine(app), cel.keptFrame)) *kept = run.homeIndex;
    // ticks is reset before afterLastTick runs, so a handler that switches the timer on again
    // starts a fresh run.
    run.ticks = 0;
    if (cel.afterLastTick) cel.afterLastTick(app);
}

// One tick. A set that could not be read whole still plays: showFrame keeps the picture she
// has for a slot that stayed empty, and the run keeps its timing and ends as always.
void tick(platform::App& app, platform::Timer& timer, const CelAnimation& cel, const std::vector<qint16>& order,
          Run& run) {
    auto& v = forms::Velmorine(app);
    ensureLoaded(app, cel.set);
    // With no draw the value is -1, so only holds with draw -1 can match.
    const int draw = cel.drawEachTick > 0 ? app.random().index(cel.drawEachTick) : -1;
    const AnimationStep step = stepAnimation(cel, order, run.ticks, squealing(v), draw);
    if (step.advanced) {
        run.ticks = static_cast<qint16>(run.ticks + 1);
        showFrame(app, cel.set, step.slot);
        trackIndex(v, cel, run, step.slot);
        // The interval is never reset, so a hold carries into later ticks and later runs.
        if (step.holdMs >= 0) timer.setInterval(step.holdMs);
        if (step.ended) endRun(app, timer, cel, run);
    }
    // The balloon copy is refreshed even on ticks that wait for a squeal.
    if (cel.copiesBalloon) copyBalloon(v);
}

} // namespace

AnimationStep stepAnimation(const CelAnimation& cel, const std::vector<qint16>& order, int ticksShown, bool squealing,
                            int draw) {
    AnimationStep step;
    // A waiting step leaves advanced false, so the caller does not count the tick.
    if (cel.pausesForSqueal && squealing) return step;
    const int tick = ticksShown + 1;
    step.advanced = true;
    // ticksShown must be below order.size(). Nikottosuru: runs {1,2},{1,0} give order [1,2,1,0];
    // tick 2 holds 100 ms, tick 4 holds 500 ms and is the last. When several holds match, the last
    // one wins.
    step.slot = order[static_cast<size_t>(tick - 1)];
    for (const Hold& h : cel.holds)
        if (h.tick == tick && (h.draw < 0 || h.draw == draw)) step.holdMs = h.ms;
    step.ended = tick >= static_cast<int>(order.size());
    return step;
}

const CelAnimation* celAnimation(const std::vector<CelAnimation>& table, const QString& timer) {
    for (const CelAnimation& cel : table)
        if (QString::fromUtf16(cel.timer) == timer) return &cel;
    return nullptr;
}

std::vector<qint16> slotSequence(const CelAnimation& cel) {
    std::vector<qint16> out;
    for (const SlotRun& r : cel.slotRuns) {
        // Counts up when to ≥ from, down otherwise. Example: {5,0} gives 5,4,3,2,1,0.
        const int step = r.to >= r.from ? 1 : -1;
        for (int s = r.from; s != r.to + step; s += step)
            out.push_back(static_cast<qint16>(s));
    }
    return out;
}

void playOn(platform::Timer& timer, platform::App& app, const CelAnimation& cel) {
    auto order = slotSequence(cel);
    // A row with no slots is never wired, so tick never indexes an empty order.
    if (order.empty()) return;
    auto run = std::make_shared<Run>();
    // timer and cel are held by reference and must outlive the handler. order is moved into the
    // handler.
    timer.onTick([&app, &timer, &cel, order = std::move(order), run] { tick(app, timer, cel, order, *run); });
}

void playAll(platform::App& app, const std::vector<CelAnimation>& table,
             std::initializer_list<platform::Timer*> timers) {
    // A timer whose name has no row in the table is left unwired.
    for (platform::Timer* t : timers)
        if (const CelAnimation* cel = celAnimation(table, t->name())) playOn(*t, app, *cel);
}

void wireAnimations(forms::VelmorineForm& v) {
    playAll(v.app(), faceAnimationTable(),
            {&v.Mabatakisuru, &v.Nikottosuru, &v.Syaberi1, &v.Warai, &v.Uruurusuru, &v.Ureiwo, &v.Kyattosuru,
             &v.Kyattosurua, &v.Kamiwokakiageru, &v.Coffireru});
}

void wireTalkAnimations(forms::TalkForm& t) {
    playAll(t.app(), faceAnimationTable(), {&t.Gaantosuru, &t.Metenninaru, &t.Punpunsuru, &t.Nikottosuru2});
}

} // namespace mascot
