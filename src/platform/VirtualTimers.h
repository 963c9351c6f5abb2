#pragma once

#include "platform/Clock.h"
#include "platform/Timer.h"

namespace platform {

// Timers on a virtual clock: advance() moves time to each due tick in turn and fires
// it, so a test lives through minutes of the program in microseconds.
class VirtualTimers final : public TimerService {
public:
    explicit VirtualTimers(VirtualClock& clock) : TimerService(clock), clock_(clock) {}

    void advance(qint64 ms);

private:
    VirtualClock& clock_;
};

} // namespace platform
