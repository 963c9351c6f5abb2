#pragma once

#include "stage/LineFamily.h"
#include "stage/ReplyTurn.h"

#include <array>
#include <span>

namespace timekeeping {

// The time signal's lines: eleven for each hour of the day, drawn at random. Plain text only:
// no voice, face, follow-up menu or mood goes with them.
inline constexpr int LinesPerHour = 11;
using HourLineSet = std::array<const char16_t*, LinesPerHour>;
const std::array<HourLineSet, 24>& hourLines();
// The same lines as rows: key the hour, sub the draw, in the order of the hours.
std::span<const stage::ReplyRow> hourRows();
// The eleven rows of one hour.
std::span<const stage::ReplyRow> hourRows(int hour);

// The hour as her lines name it: "午前０時" at midnight, "午後０時" at noon, "午後１１時" at 23.
const char16_t* hourPhrase(int hour);

// The hourly time signal's lines, for the lines tool.
stage::LineFamily timeSignalFamily();

} // namespace timekeeping
