#pragma once

#include "stage/VoicedLine.h"

#include <array>

namespace mascot {

// What she says when she offers something by herself; one line for each draw of 0 to 5.
using OfferLines = std::array<stage::VoicedLine, 6>;
const OfferLines& coffeeOfferLines();
const OfferLines& bookOfferLines();
const OfferLines& bookReturnLines();

// Her silent sulk at a low mood.
const stage::VoicedLine& sulkLine();

} // namespace mascot
