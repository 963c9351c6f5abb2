#pragma once

#include <span>

namespace platform {
class App;
}

namespace timekeeping {

// The question timer of Talk2 that each weekday's start-up switches on, Sunday first.
struct WeekdayTopic {
    const char16_t* timer;
};
std::span<const WeekdayTopic> weekdayTopics();

// Switches on the question timer of today's weekday, and nothing else: the question itself is
// the timer's turn, which switches it off once asked.
void StartYoubiWadai(platform::App& app);

} // namespace timekeeping
