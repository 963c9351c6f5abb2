#pragma once

#include "dialogue/Stage.h"
#include "stage/VoicedLine.h"

#include <array>

namespace dialogue {

// Her lines around the end of the program: each row holds the line of set 0 and of set 1.
struct LinePair {
    VoicedLine set[2];
};

// "さようなら": set 0 with a smile, set 1 with teary eyes.
extern const std::array<LinePair, 6> GoodbyeLines;
// "やっぱり終了しない": set 0 with a smile, set 1 talking.
extern const std::array<LinePair, 6> StayLines;
// The automatic exit's good-night while she reads: she closes the book instead.
extern const std::array<const char16_t*, 6> BedtimeReadingLines;
// The automatic exit's good-night: set 0 with a smile and unlogged, set 1 with the second
// smile and logged.
extern const std::array<LinePair, 6> BedtimeLines;

} // namespace dialogue
