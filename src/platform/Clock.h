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

// The local date and time, read from the wall clock once a minute and followed within the
// minute on the monotonic clock. The timers' rest tests ask for the time at every turn of the
// loop, and the local time costs the C library a look at the time zone file each time; a time
// zone changes only at the turn of a minute, and a wall clock set meanwhile is read again at once.
class LocalTimeReading {
public:
    struct Local {
        QDate date;
        QTime time;
    };
    Local now(const Clock& clock);

private:
    Local read_;
    qint64 readAtMs_ = 0; // monotonic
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
