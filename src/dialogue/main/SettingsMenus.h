#pragma once

namespace forms {
class VelmorineForm;
}

namespace dialogue {

// The settings, help and system items of the main window's menus: the time signal, the
// balloon font, quiet and talkative mode, the help explanations, the version window and the
// items that move between the menus.
void wireSettingsMenus(forms::VelmorineForm& v);

} // namespace dialogue
