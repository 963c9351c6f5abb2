#pragma once

#include "platform/Menu.h"

#include <vector>

namespace forms {

// The popup menus of the hidden form Talk as they stand at design time.
const std::vector<platform::MenuDesign>& talkMenuTable();
// The popup menus of the hidden form Talk2.
const std::vector<platform::MenuDesign>& talk2MenuTable();

} // namespace forms
