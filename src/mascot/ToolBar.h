#pragma once

#include <QtGlobal>

namespace forms {
struct ImageArray;
class VelmorineForm;
} // namespace forms
namespace platform {
class App;
}

namespace mascot {

// The tool-bar buttons down the left edge of the main window.
void wireToolBar(forms::VelmorineForm& v);

// A two-state button's flag from the image it shows: 0 normal, 1 active (the pressed image
// leaves it as it was).
void readToggleState(const forms::ImageArray& b, qint16& flag);

// The countdown button's tool-tip (on its normal and active images) as the countdown stands:
// rebuilt on every hover and on every second of the count.
void showCountdownTip(platform::App& app);

// The watchdog of an abandoned countdown request: once the next click would no longer open
// the countdown menu, it puts the countdown button back to rest.
void TimerOff_Timer(platform::App& app);

} // namespace mascot
