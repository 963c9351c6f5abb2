#pragma once

#include "dialogue/Stage.h"
#include "stage/ReplyTurn.h"

namespace dialogue {

// The answer menu mHenzi1 and the short-reply menus: her stories, the song and the luck charm.
std::span<const ReplyItem> shortReplyItems();

// The charm's result reads PointsLead, the points drawn, then the row's text.
extern const char16_t PointsLead[];
// The hook of the result rows that puts the lead and the points before the row's text.
void pointsLine(Turn& t);

} // namespace dialogue
