#pragma once

#include <array>

namespace dialogue {

// The greetings of one band of hours; "{name}" in a line is the user's name and honorific.
struct GreetingBand {
    int firstHour;
    int lastHour;
    std::array<const char16_t*, 16> lines;
};
// The four bands by hour of day: 4-11, 12-18, 19-23, 0-3, in that order.
const std::array<GreetingBand, 4>& greetingBands();

} // namespace dialogue
