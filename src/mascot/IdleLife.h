#pragma once

namespace core {
class VelmorineForm;
}

namespace mascot {

// Her idle behaviour and the reading cycle.
void wireIdleLife(core::VelmorineForm& v);

} // namespace mascot
