#include "mascot/ChestPoke.h"

namespace mascot {

void wireChestPoke(core::VelmorineForm&) {}

} // namespace mascot
