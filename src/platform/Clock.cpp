#include "platform/Clock.h"

namespace platform {

SystemClock::SystemClock() { elapsed_.start(); }

QDateTime SystemClock::now() const {
    // Every wake asks the time several times (each sleeping timer's rest test, then the tick),
    // and the local time costs the C library a look at the time zone file each time: asked
    // again within the same millisecond, it is the same answer.
    const qint64 ms = QDateTime::currentMSecsSinceEpoch();
    if (ms != lastMs_ || !last_.isValid()) {
        lastMs_ = ms;
        last_ = QDateTime::fromMSecsSinceEpoch(ms);
    }
    return last_;
}

qint64 SystemClock::monotonicMs() const { return elapsed_.elapsed(); }

VirtualClock::VirtualClock(QDateTime start) : start_(std::move(start)) {}

QDateTime VirtualClock::now() const { return start_.addMSecs(ms_); }

void VirtualClock::setNow(const QDateTime& t) { start_ = t.addMSecs(-ms_); }

} // namespace platform
