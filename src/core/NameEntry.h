#pragma once

namespace core {
class VelmorineForm;

// The user's name and honorific.
void wireNameEntry(VelmorineForm& v);

} // namespace core
