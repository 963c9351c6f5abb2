#pragma once

#include "Figure.h"

#include <span>

namespace assetgen {

struct Frame {
    const char *name; // the file is name + ".bmp"
    Pose pose;
};

// Every character frame the program shows, in animation order within each set.
std::span<const Frame> characterFrames();

} // namespace assetgen
