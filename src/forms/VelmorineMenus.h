#pragma once

#include "platform/Menu.h"

#include <vector>

namespace forms {

// The main window's 32 popup menus as they stand at design time.
const std::vector<platform::MenuDesign>& velmorineMenuTable();

} // namespace forms
