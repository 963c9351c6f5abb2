#pragma once

namespace platform {
class App;
}

namespace timekeeping {

// Arms today's weekday topic of Talk2.
void StartYoubiWadai(platform::App& app);

} // namespace timekeeping
