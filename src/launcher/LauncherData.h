#pragma once

namespace platform {
class App;
}

namespace launcher {

// Reads the launcher entries ("Launcher.vlm", "LcName.vlm").
void ReadLauncherData(platform::App& app);

} // namespace launcher
