#pragma once

namespace forms {
class VelmorineForm;
}
namespace platform {
class App;
}

namespace mascot {

// The tool-bar buttons down the left edge of the main window.
void wireToolBar(forms::VelmorineForm& v);

// The watchdog of an abandoned countdown request: once the next click would no longer open
// the countdown menu, it puts the countdown button back to rest.
void TimerOff_Timer(platform::App& app);

} // namespace mascot
