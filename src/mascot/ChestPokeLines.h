#pragma once

#include "stage/VoicedLine.h"
#include "stage/Faces.h"

#include <array>
#include <span>

namespace platform {
class App;
}

namespace mascot {

// How a willing reaction picks its line: by the first draw, by a draw of its own, or its
// only line.
enum class PokeLinePick { First, OwnDraw, Only };
// What it costs her mood: the usual step down, the pout's drop to no lower than 0, nothing.
enum class PokeMoodFall { Step, Pout, None };

// The rows are data: the face by the animation that plays it.
struct PokeReaction {
    stage::Face face;
    std::span<const stage::VoicedLine> lines;
    PokeLinePick pick;
    PokeMoodFall fall;
    bool faceAfterLine = false;
};

// A willing mood: one row for each of 8 draws.
const std::array<PokeReaction, 8>& willingPokeReactions();

// A low mood: one line for each of 6 draws, each with its face.
struct AngryPoke {
    stage::Face face;
    stage::VoicedLine line;
};
const std::array<AngryPoke, 6>& angryPokeLines();

} // namespace mascot
