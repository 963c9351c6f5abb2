#include "mascot/FramePictures.h"
#include "core/FrameCache.h"
#include "forms/Windows.h"


namespace mascot {

using core::FrameOwner;
using core::Frames;
using core::frameSetInfo;

core::FrameSet& frameSet(platform::App& app, core::Frames id) {
    if (core::frameSetInfo(id).owner == core::FrameOwner::Talk) return forms::Talk(app).frames[id];
    return forms::Velmorine(app).frames[id];
}

qint16& picturesLoaded(platform::App& app, core::Frames id) {
    return app.state<core::FrameFlags>().loaded[static_cast<size_t>(id)];
}

void loadPictures(platform::App& app, core::Frames id) {
    auto& cache = app.state<core::FrameCache>();
    const QString& folder = app.programFolder();
    // Only the frames asked for are decoded, from the compressed copy, and let go once off
    // screen: the sets that stay and a long running set would otherwise hold every frame whole.
    frameSet(app, id).fillOnDemand([&cache, &folder](const QString& file) { return cache.holds(folder, file); },
                                   [&cache, folder](const QString& file) { return cache.picture(folder, file); });
}

void freePictures(platform::App& app, core::Frames id) { frameSet(app, id).clear(); }

void ensureLoaded(platform::App& app, core::Frames id) {
    qint16& flag = picturesLoaded(app, id);
    if (flag != 0) return;
    loadPictures(app, id);
    // Set even when a file was missing: the set holds what could be read, and reading the
    // same missing file again at every tick would help nobody.
    flag = 1;
}

void release(platform::App& app, core::Frames id) {
    freePictures(app, id);
    picturesLoaded(app, id) = 0;
}

namespace {

// Her blink comes every few seconds all day long, and while she reads, her reading blink and
// the turn of a page: those frames stay decoded once shown, ready to show again (the blink's
// three some 300 KB, the reading ones some 700 KB, let go with the book), rather than unpacked
// again at every step of an idle afternoon.
struct KeptSlots {
    Frames set;
    int first, last;
};
constexpr KeptSlots KeptReady[] = {{Frames::mabataki, 0, 2}, {Frames::Honmiru, 21, 27}};

void trimUnkept(core::FrameSet& frames, Frames id) {
    for (const KeptSlots& k : KeptReady)
        if (k.set == id) return frames.trimExcept(k.first, k.last);
    frames.trim();
}

} // namespace

void showFrame(platform::App& app, core::Frames id, int slot) {
    const QPixmap p = frameSet(app, id).slot(slot);
    if (p.isNull()) return;
    forms::Velmorine(app).AnimeFrame->setPixmap(p);
    // What is not on screen now is decoded again when asked for.
    for (const core::FrameSetInfo& set : core::frameSetTable())
        if (set.owner == FrameOwner::Velmorine || app.loaded<forms::TalkForm>())
            trimUnkept(frameSet(app, set.id), set.id);
}

namespace {

struct FrameWarmUp {
    explicit FrameWarmUp(platform::App& app) : timer(app.timers(), 3000, false, QStringLiteral("FrameWarmUp")) {}
    platform::Timer timer;
    int next = 0;
};

} // namespace

void startFrameWarmUp(platform::App& app) {
    auto& warm = app.state<FrameWarmUp>();
    warm.timer.onTick([&app, &warm] {
        auto& cache = app.state<core::FrameCache>();
        // First the sets that stay, unless their first animation has filled them already; then
        // the others' files into the cache, one set a tick.
        if (warm.next == 0)
            for (const core::FrameSetInfo& set : core::frameSetTable())
                if (!set.onDemand) ensureLoaded(app, set.id);
        const core::FrameSetInfo& set = core::frameSetTable()[static_cast<size_t>(warm.next)];
        // Each file compressed as soon as it is read: a set's pictures are never held whole.
        for (const QString& file : set.files) {
            cache.keep(app.programFolder(), file);
            cache.pack();
        }
        if (++warm.next >= core::FrameSetCount) warm.timer.setEnabled(false);
    });
    warm.timer.setEnabled(true);
}

} // namespace mascot
