#pragma once

namespace platform {
class App;
}

namespace schedule {

// Reads the week's schedule texts and times ("sch.vlm", "schtime.vlm").
void ReadWeekSkdl(platform::App& app);

} // namespace schedule
