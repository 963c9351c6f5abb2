#pragma once

#include "stage/Perform.h"

#include <QString>

namespace schedule {

class SkdlForm;

// A book handed back to her (the memo pad, the schedule book), with `user` the user's line:
// reading, she closes her own book with an interruption line first, and the turn then waits
// for the book to close.
stage::TurnPlan putAwayPlan(stage::Counters counters, const QString& user);

// "返却する": the user hands the schedule book back to her, a turn of its own. When she reads
// she first closes her book with an interruption line (stored entry if she is willing); then,
// if free, willing (mood 80 or more, as it was when the button was pressed) she puts the book
// away: the entry is stored, the window closes and she takes the book back; unwilling she
// refuses and the book stays open with its entry.
void handBackSkdl(SkdlForm& book);

} // namespace schedule
