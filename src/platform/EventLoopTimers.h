#pragma once

#include "platform/Timer.h"

#include <QTimer>

namespace platform {

// The timer service of the running program: one precise single-shot QTimer wakes the
// loop at the next due tick, so an idle program sleeps between its timers.
class EventLoopTimers final : public TimerService {
public:
    explicit EventLoopTimers(const Clock& clock);

protected:
    void scheduleWake() override;

private:
    void look();

    QTimer wake_;
    qint64 armedDue_ = -1;
    bool looksBeforeSleep_ = false;
};

} // namespace platform
