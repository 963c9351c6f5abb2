#include "mascot/IdleLife.h"

namespace mascot {

void wireIdleLife(core::VelmorineForm&) {}

} // namespace mascot
