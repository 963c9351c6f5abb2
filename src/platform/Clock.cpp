#include "platform/Clock.h"

#include <cstdlib>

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

qint64 SystemClock::wallMs() const { return QDateTime::currentMSecsSinceEpoch(); }

VirtualClock::VirtualClock(QDateTime start) : start_(std::move(start)), startMs_(start_.toMSecsSinceEpoch()) {}

QDateTime VirtualClock::now() const { return start_.addMSecs(ms_); }

void VirtualClock::setNow(const QDateTime& t) {
    start_ = t.addMSecs(-ms_);
    startMs_ = start_.toMSecsSinceEpoch();
}

namespace {

// The two clocks are read one after the other, each to the millisecond, and the wall clock may
// be slewed: a difference within this is the same setting of it.
constexpr qint64 SameSetting = 2;

} // namespace

bool WallTimeLease::holds(const Clock& clock) const {
    const qint64 mono = clock.monotonicMs();
    return mono < until_ && std::abs(clock.wallMs() - mono - wallLessMonotonic_) <= SameSetting;
}

void WallTimeLease::grant(const Clock& clock, qint64 untilMonotonicMs) {
    until_ = untilMonotonicMs;
    wallLessMonotonic_ = clock.wallMs() - clock.monotonicMs();
}

} // namespace platform
