#pragma once

#include "dialogue/Stage.h"
#include "stage/ReplyTurn.h"

namespace dialogue {

// The talk menu's commands (the request and ask menus, the quick-launch menu, the teaching and
// web-collection windows) and the right-click menu's data registration.
std::span<const ReplyItem> commandItems();
// The request menu's own items: coffee, lending the memo pad and the schedule book, a song,
// nothing after all.
std::span<const ReplyItem> requestItems();

// What she says when asked to collect from the web while she is busy.
extern const char16_t WebCollectionBusyLine[];

// The steps the items add to their turn.
void showQuickLaunchMenu(Turn& t);
void showWebCollection(Turn& t);
void showTeaching(Turn& t);
void showDataRegistration(Turn& t);
void earnLendingExperience(Turn& t);
void lendMemo(Turn& t);
void lendSkdl(Turn& t);
void askNothing(Turn& t);

} // namespace dialogue
