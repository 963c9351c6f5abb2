#pragma once

#include <QDateTime>
#include <QElapsedTimer>

namespace platform {

// The one door to time. Nothing outside this folder asks the system for the time;
// tests swap in a VirtualClock and move it by hand.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    // Monotonic milliseconds since an arbitrary start; what the timers run on.
    virtual qint64 monotonicMs() const = 0;
    // Milliseconds since the epoch, which need no time zone.
    virtual qint64 wallMs() const = 0;
};

// An answer drawn from the local wall time that holds until a moment of the monotonic clock,
// unless the wall clock is set meanwhile. The timers' rest tests are asked at every turn of the
// loop, and the local time costs the C library a look at the time zone file each time.
class WallTimeLease {
public:
    bool holds(const Clock& clock) const;
    void grant(const Clock& clock, qint64 untilMonotonicMs);
    qint64 until() const { return until_; }

private:
    qint64 until_ = 0;
    qint64 wallLessMonotonic_ = 0;
};

class SystemClock final : public Clock {
public:
    SystemClock();
    QDateTime now() const override;
    qint64 monotonicMs() const override;
    qint64 wallMs() const override;

private:
    QElapsedTimer elapsed_;
    mutable qint64 lastMs_ = 0;
    mutable QDateTime last_;
};

class VirtualClock final : public Clock {
public:
    explicit VirtualClock(QDateTime start = QDateTime(QDate(2026, 12, 12), QTime(10, 0)));
    QDateTime now() const override;
    qint64 monotonicMs() const override { return ms_; }
    qint64 wallMs() const override { return startMs_ + ms_; }

    // Wall time and the timers move together, as they do in the real world.
    void advanceMs(qint64 ms) { ms_ += ms; }
    void setNow(const QDateTime& t);

private:
    QDateTime start_;
    qint64 startMs_ = 0;
    qint64 ms_ = 0;
};

} // namespace platform
