#pragma once

#include "dialogue/Stage.h"
#include "stage/ReplyTurn.h"

namespace dialogue {

// The praise menu mHomeru and the weather menu mTenki.
std::span<const ReplyItem> praiseWeatherItems();
// The condition menu mTyousi and the events menu mDekigoto.
std::span<const ReplyItem> conditionEventItems();
// The television menu mMiru.
std::span<const ReplyItem> televisionItems();

// The hook of the lines that name today's weekday or date: the line is a clock pattern
// (core/ClockPattern), so "aaaa" becomes "水曜日" on a Wednesday, "m月d日" "3月5日" on 5 March.
void weekdayLine(Turn& t);

} // namespace dialogue
