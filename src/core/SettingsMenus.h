#pragma once

namespace core {
class VelmorineForm;

// The settings and help items of the main window's menus.
void wireSettingsMenus(VelmorineForm& v);

} // namespace core
