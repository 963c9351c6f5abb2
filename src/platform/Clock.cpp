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

LocalTimeReading::Local LocalTimeReading::now(const Clock& clock) {
    const qint64 mono = clock.monotonicMs();
    const qint64 wallLessMonotonic = clock.wallMs() - mono;
    const qint64 since = mono - readAtMs_;
    if (read_.time.isValid() && std::abs(wallLessMonotonic - wallLessMonotonic_) <= SameSetting && since >= 0 &&
        read_.time.msecsSinceStartOfDay() % 60000 + since < 60000)
        return {read_.date, read_.time.addMSecs(static_cast<int>(since))};
    const QDateTime now = clock.now();
    read_ = {now.date(), now.time()};
    readAtMs_ = mono;
    wallLessMonotonic_ = wallLessMonotonic;
    return read_;
}

} // namespace platform
