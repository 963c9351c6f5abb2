#pragma once

#include "stage/LineFamily.h"
#include "dialogue/Stage.h"
#include "stage/ReplyTurn.h"
#include "stage/VoicedLine.h"

#include <array>

namespace dialogue {

// Her lines around the end of the program, as rows keyed by the first draw (of 6) and the
// second (of 2): set 0 and set 1 differ in the face.

// "さようなら": set 0 with a smile, set 1 with teary eyes; the next click offers the quit menu.
extern const std::array<ReplyRow, 12> GoodbyeRows;
// "やっぱり終了しない": set 0 with a smile, set 1 talking; the talk goes on with story 10.
extern const std::array<ReplyRow, 12> StayRows;
// The automatic exit's good-night while she reads: she closes the book instead (a draw of 6).
extern const std::array<ReplyRow, 6> BedtimeReadingRows;
// The automatic exit's good-night: set 0 with a smile, set 1 with the second smile. Set 0 is
// not logged, set 1 is.
extern const std::array<ReplyRow, 12> BedtimeRows;

// Her good-night lines of the automatic exit, for the lines tool.
LineFamily goodNightFamily();

} // namespace dialogue
