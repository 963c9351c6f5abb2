#pragma once

#include "dialogue/ReplyTurn.h"

namespace dialogue {

// The praise menu mHomeru and the weather menu mTenki.
std::span<const ReplyItem> praiseWeatherItems();
// The condition menu mTyousi and the events menu mDekigoto.
std::span<const ReplyItem> conditionEventItems();
// The television menu mMiru.
std::span<const ReplyItem> televisionItems();

// The hook of the lines that name today's weekday: their "aaaa" becomes "水曜日" on a
// Wednesday, and so on.
void WeekdayLine(Turn& t);

} // namespace dialogue
