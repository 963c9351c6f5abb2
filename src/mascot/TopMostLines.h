#pragma once

#include "forms/Voices.h"

#include <array>

namespace forms {
class VelmorineForm;
}

namespace mascot {

// An always-on-top item of the settings menu, her answer and what it switches to.
struct TopMostItem {
    const char16_t* menu;
    const char16_t* other; // the item that loses its check mark
    const char16_t* line;  // "{name}" stands for the user's name and honorific
    forms::Voice voice;
    int mode;
};

const std::array<TopMostItem, 2>& topMostItems();

} // namespace mascot
