#include "schedule/WeekSchedule.h"

namespace schedule {

// The schedule book comes with its own window.
void ReadWeekSkdl(platform::App&) {}

} // namespace schedule
