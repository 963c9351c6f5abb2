#pragma once

namespace platform {
class App;
}

namespace timekeeping {

class MiruneYobidasiForm;

// The call-up window's handlers, attached when it is made. Its load sizes, centres and captions
// it, and about two seconds later the call-up theme starts. A click on it stops every alarm,
// brings her closing line and closes it; closing it stops the themes.
void wireMiruneYobidasi(MiruneYobidasiForm& w);

// Talk.MiruneCall: the call announcements open the window through it, 100 ms after their line.
void MiruneCall_Timer(platform::App& app);

} // namespace timekeeping
