#pragma once

#include "stage/LineFamily.h"
#include "stage/ReplyTurn.h"

#include <array>
#include <span>

namespace mascot {

// How a willing reaction picks its line: by the first draw, by a draw of its own, or its
// only line.
enum class PokeLinePick { First, OwnDraw, Only };
// What it costs her mood: the usual step down, the pout's drop to no lower than 0, nothing.
enum class PokeMoodFall { Step, Pout, None };

// A willing mood: one reaction for each of 8 draws. `rows` names the key of its rows in
// willingPokeRows(); the rows carry the face, the line and the voice.
struct PokeReaction {
    int rows;
    PokeLinePick pick;
    PokeMoodFall fall;
};
const std::array<PokeReaction, 8>& willingPokeReactions();
// Keyed by the reaction's `rows`, the sub by the line's pick.
std::span<const stage::ReplyRow> willingPokeRows();

// A low mood: one row for each of 6 draws, each with its face.
std::span<const stage::ReplyRow> angryPokeRows();

// A poke at her chest, for the lines tool.
stage::LineFamily chestPokeFamily();

} // namespace mascot
