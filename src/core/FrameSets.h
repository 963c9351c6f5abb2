#pragma once

#include "core/FrameSet.h"
#include <QStringList>

#include <array>
#include <map>

namespace core {

// The seventeen frame sets of the character. Four are read at start-up and stay; the
// others are read when an animation that shows them first ticks and emptied when it ends,
// so only the frames of running animations take memory.
enum class Frames {
    mabataki,
    Warau,
    Uruuru,
    Niko,
    Syaberu1,
    Urei,
    Kya,
    Kyaa,
    kami,
    coffire,
    Honmiru,
    Hondasu,
    Hontoziru,
    Gaan,
    Meten,
    Niko2,
    Punpun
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

} // namespace core
