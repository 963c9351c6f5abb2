#include "launcher/LauncherSave.h"

namespace launcher {

// The bar's place and its file come with the launcher's entries; until then there is
// nothing to keep.
void keepLauncherPosition(platform::App&) {}
bool WriteLauncherData(platform::App&) { return true; }

} // namespace launcher
