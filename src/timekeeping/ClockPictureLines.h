#pragma once

#include "stage/LineFamily.h"
#include "mascot/ToolBarLines.h"

#include <QString>

#include <span>

namespace timekeeping {

// Her answers to a click on the clock picture (asking her to set up a call): rows keyed by a
// draw of six, from the table of her mood and of what she was doing. "{name}" is the user's
// name and honorific.
std::span<const stage::ReplyRow> clockInterruptedRows(); // she puts the book away, willing
std::span<const stage::ReplyRow> clockAgreeRows();
std::span<const stage::ReplyRow> clockReluctantRows(); // she puts the book away, unwilling
std::span<const stage::ReplyRow> clockRefusalRows();

// The clock's tool-tip: the armed call's time, or that none is set.
QString callTip(bool armed, int hour, int minute);

// The clock picture's lines, for the lines tool.
stage::LineFamily clockPictureFamily();

} // namespace timekeeping
