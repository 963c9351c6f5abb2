#pragma once

#include "stage/LineFamily.h"
#include "stage/ReplyTurn.h"

#include <array>
#include <span>

namespace mascot {

// An always-on-top item of the settings menu and the mode it switches to.
struct TopMostItem {
    const char16_t* menu;
    const char16_t* other; // the item that loses its check mark
    int mode;
};

const std::array<TopMostItem, 2>& topMostItems();

// Her answer, keyed by the mode switched to.
std::span<const stage::ReplyRow> topMostRows();

// Her answer to always-on-top, for the lines tool: the first group of the settings items that
// speak outside the reply tables.
stage::LineFamily topMostFamily();

} // namespace mascot
