#pragma once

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

} // namespace mascot
