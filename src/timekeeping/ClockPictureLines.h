#pragma once

#include "mascot/ToolBarLines.h"

#include <QString>

#include <array>

namespace timekeeping {

// Her answers to a click on the clock picture (asking her to set up a call): one of six is
// drawn from the table of her mood and of what she was doing. "{name}" is the user's name and
// honorific.
const std::array<stage::VoicedLine, 6>& clockInterruptedLines(); // she puts the book away, willing
const std::array<mascot::FacedLine, 6>& clockAgreeLines();
const std::array<stage::VoicedLine, 6>& clockReluctantLines(); // she puts the book away, unwilling
const std::array<mascot::FacedLine, 6>& clockRefusalLines();

// The clock's tool-tip: the armed call's time, or that none is set.
QString callTip(bool armed, int hour, int minute);

} // namespace timekeeping
