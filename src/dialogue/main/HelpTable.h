#pragma once

#include "dialogue/Stage.h"
#include "stage/ReplyTurn.h"

namespace dialogue {

// The items of the help menu mHelpAll that she explains here; the entry mHelp and the
// secretary, left-click and double-click items are the core's.
std::span<const ReplyItem> helpItems();

} // namespace dialogue
