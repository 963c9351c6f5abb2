#pragma once

#include "dialogue/ReplyTurn.h"

#include <span>

namespace dialogue {

// Every table of reply turns, whichever window its menus live on.
struct ReplyTable {
    const char* name;
    std::span<const ReplyItem> items;
    // False where a handler of its own decides first and then runs the item's turn (the
    // greeting items); the others answer their menu item with the turn directly.
    bool attached = true;
};
std::span<const ReplyTable> replyTables();

// Makes each item of the tables that lives on `form` answer with its turn.
void attachReplies(platform::App& app, MenuOwner form);

} // namespace dialogue
