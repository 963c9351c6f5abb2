#pragma once

namespace platform {
class App;
}

namespace launcher {

// What the program's exit asks of the launcher bar.

// When the bar stands in its normal state, its place is kept for the next start.
void keepLauncherPosition(platform::App& app);
// Rewrites "Launcher.vlm" with the entries and the bar's settings; false when it could not.
bool WriteLauncherData(platform::App& app);

} // namespace launcher
