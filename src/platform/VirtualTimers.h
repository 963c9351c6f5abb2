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
    // The same while the user holds a popup menu or a modal dialog open: her timers tick on, as
    // they do on the desktop, but for those whose tick may open another.
    void advanceWithModalOpen(qint64 ms) {
        const ModalOpen open(*this);
        advance(ms);
    }

private:
    VirtualClock& clock_;
};

} // namespace platform
