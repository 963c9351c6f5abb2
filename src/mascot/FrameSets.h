#pragma once

#include "mascot/FrameSet.h"
#include "platform/App.h"

#include <array>
#include <map>

namespace mascot {

// The seventeen frame sets of the character. Four are read at start-up and stay; the
// others are read when an animation that shows them first ticks and emptied when it ends,
// so only the frames of running animations take memory.
enum class Frames {
    mabataki, Warau, Uruuru, Niko, Syaberu1, Urei, Kya, Kyaa, kami, coffire, Honmiru, Hondasu, Hontoziru,
    Gaan, Meten, Niko2, Punpun
};
constexpr int FrameSetCount = 17;

enum class FrameOwner { Velmorine, Talk };

struct FrameSetInfo {
    Frames id;
    FrameOwner owner;
    bool onDemand; // has a loaded flag, filled and emptied around its animation
    QStringList files;
};

const std::array<FrameSetInfo, FrameSetCount>& frameSetTable();
const FrameSetInfo& frameSetInfo(Frames id);

// The sets a window holds, built from the table.
class FrameSetStore {
public:
    explicit FrameSetStore(FrameOwner owner);
    FrameSet& operator[](Frames id) { return sets_.at(id); }
    bool holds(Frames id) const { return sets_.count(id) > 0; }

private:
    std::map<Frames, FrameSet> sets_;
};

// The program-wide loaded flags of the on-demand sets (0 = empty, 1 = filled).
struct FrameFlags {
    std::array<qint16, FrameSetCount> loaded{};
};

// The set in its window; touching a set of Talk creates Talk when needed.
FrameSet& frameSet(platform::App& app, Frames id);
qint16& picturesLoaded(platform::App& app, Frames id);

// The fill and empty operations: the fill reads from the program folder.
void loadPictures(platform::App& app, Frames id);
void freePictures(platform::App& app, Frames id);

// What every tick of an animation over an on-demand set begins with.
void ensureLoaded(platform::App& app, Frames id);
// What the tick that ends such an animation does.
void release(platform::App& app, Frames id);

// Puts the slot's picture into the character (shared, not copied). An empty slot leaves
// the picture she shows as it is, so a missing frame never blanks her.
void showFrame(platform::App& app, Frames id, int slot);

// The names the program calls them by.
inline void LoadMabatakiPictures(platform::App& a) { loadPictures(a, Frames::mabataki); }
inline void LoadWarauPictures(platform::App& a) { loadPictures(a, Frames::Warau); }
inline void LoadUruuruPictures(platform::App& a) { loadPictures(a, Frames::Uruuru); }
inline void LoadNikoPictures(platform::App& a) { loadPictures(a, Frames::Niko); }

} // namespace mascot
