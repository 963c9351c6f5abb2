#include "launcher/LauncherData.h"

namespace launcher {

// The launcher's entries come with the launcher bar.
void ReadLauncherData(platform::App&) {}

} // namespace launcher
