#include "platform/EventLoopTimers.h"

namespace platform {

EventLoopTimers::EventLoopTimers(const Clock& clock) : TimerService(clock) {
    wake_.setSingleShot(true);
    wake_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&wake_, &QTimer::timeout, [this] { fireDue(); });
}

void EventLoopTimers::scheduleWake() {
    const qint64 due = nextDue();
    if (due < 0 || held()) {
        wake_.stop();
        return;
    }
    const qint64 wait = std::max<qint64>(0, due - nowMs());
    wake_.start(static_cast<int>(std::min<qint64>(wait, 24 * 3600 * 1000)));
}

} // namespace platform
