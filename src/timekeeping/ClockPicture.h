#pragma once

namespace forms {
class VelmorineForm;
}
namespace platform {
class App;
}

namespace timekeeping {

// The clock picture on her window is also the button of the call at a chosen time: a click asks
// her to set one up (willing, her next click opens the morning/afternoon menu), and resting the
// mouse on it tells the armed call's time.
void TokeiGazou_Click(platform::App& app);
void TokeiGazou_MouseMove(platform::App& app);

void wireClockPicture(forms::VelmorineForm& v);

} // namespace timekeeping
