#pragma once

#include "stage/VoicedLine.h"

#include <array>

namespace timekeeping {

// The call-up window's captions: a call, and the last call-up of the automatic exit.
extern const char16_t* const CallUpCaption;
extern const char16_t* const FarewellCaption;

// What she says when the user acknowledges a call-up: one of six is drawn.
const std::array<stage::VoicedLine, 6>& callUpClosingLines();

} // namespace timekeeping
