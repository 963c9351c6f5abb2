#include "mascot/ToolBar.h"

namespace mascot {

void wireToolBar(core::VelmorineForm&) {}

} // namespace mascot
