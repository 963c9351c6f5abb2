#include "core/NameEntry.h"

namespace core {

void wireNameEntry(VelmorineForm&) {}

} // namespace core
