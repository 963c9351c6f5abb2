#pragma once

#include "stage/LineFamily.h"
#include "stage/ReplyTurn.h"

#include <span>

namespace timekeeping {

// The call-up window's captions: a call, and the last call-up of the automatic exit.
extern const char16_t* const CallUpCaption;
extern const char16_t* const FarewellCaption;

// What she says when the user acknowledges a call-up: rows keyed by a draw of six.
std::span<const stage::ReplyRow> callUpClosingRows();

// The call-up window's lines, for the lines tool.
stage::LineFamily callUpFamily();

} // namespace timekeeping
