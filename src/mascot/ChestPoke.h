#pragma once

namespace core {
class VelmorineForm;
}

namespace mascot {

// The press on her chest.
void wireChestPoke(core::VelmorineForm& v);

} // namespace mascot
