#pragma once

#include "stage/LineFamily.h"
#include "stage/ReplyTurn.h"

#include <span>

namespace mascot {

// What she says when she offers something by herself: rows keyed by the draw of 0 to 5 that
// her idle tick made before it chose what to do.
std::span<const stage::ReplyRow> coffeeOfferRows();
std::span<const stage::ReplyRow> bookOfferRows();
std::span<const stage::ReplyRow> bookReturnRows();

// Her silent sulk at a low mood: one row.
std::span<const stage::ReplyRow> sulkRows();

// Her own offers, for the lines tool.
stage::LineFamily offerFamily();

} // namespace mascot
