#pragma once

#include "stage/ReplyTurn.h"

#include <span>

namespace timekeeping {

// Her answers to "今は何時？" and "今日の日付は？" on Talk2's question menu: reply turns whose
// lines are clock patterns (core/ClockPattern). Each answer reads the clock once: the time's
// as the turn begins, so the band of the hour and the figures in the line come from the same
// moment; the date's as its line is filled in.
std::span<const stage::ReplyItem> timeDateItems();

// The hooks of those turns.
void noteTheMoment(stage::Turn& t); // the one reading of the clock
qint16 hourBand(platform::App& app);   // 1 (0 to 3 o'clock) ... 7 (21 to 23 o'clock)
void timeLine(stage::Turn& t);      // the noted moment into the line
void talkOrSmile(stage::Turn& t);   // a talking mouth or a smile, drawn

// The band of an hour (0 to 23).
qint16 bandOfHour(int hour);

} // namespace timekeeping
