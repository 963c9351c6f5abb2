#include "timekeeping/WeekdayTopic.h"

namespace timekeeping {

// The weekday topics come with Talk2's topics.
void StartYoubiWadai(platform::App&) {}

} // namespace timekeeping
