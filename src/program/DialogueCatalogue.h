#pragma once

#include "stage/LineFamily.h"
#include "stage/ReplyTurn.h"
#include "stage/TimerTurn.h"

#include <QString>

#include <span>
#include <vector>

namespace program {

// Every table of her reply turns and of her timer turns, whichever window its menus and
// timers live on; the stage's engine runs them, the program hands them over.
std::span<const stage::ReplyTable> replyTables();
std::span<const stage::TimerTable> timerTables();

// Every line of hers, as rows grouped by what says them, for the lines tool: the reply and timer
// tables item by item, then the families of rows her handlers pick and say by themselves. The
// start-up greetings and the chat phrases keep shapes of their own and are not here.
using stage::LineFamily;
using stage::LineGroup;
const std::vector<LineFamily>& lineFamilies();

} // namespace program
