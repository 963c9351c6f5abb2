#pragma once

namespace platform {
class App;
}

namespace program {

// Attaches every window's handlers whenever the window is made: its load and unload, the
// ticks of its timers, its controls and its menu items. Called once per App, before the
// first window.
void installWiring(platform::App& app);

} // namespace program
