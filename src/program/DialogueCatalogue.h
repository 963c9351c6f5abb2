#pragma once

#include "stage/ReplyTurn.h"
#include "stage/TimerTurn.h"

#include <span>

namespace program {

// Every table of her reply turns and of her timer turns, whichever window its menus and
// timers live on; the stage's engine runs them, the program hands them over.
std::span<const stage::ReplyTable> replyTables();
std::span<const stage::TimerTable> timerTables();

} // namespace program
