/*
 * Gives wireSettingsMenus a body that leaves the form as it is.
 */
#include "core/SettingsMenus.h"

namespace core {

void wireSettingsMenus(VelmorineForm&) {}

} // namespace core
