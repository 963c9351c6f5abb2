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
};

class SystemClock final : public Clock {
public:
    SystemClock();
    QDateTime now() const override;
    qint64 monotonicMs() const override;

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

    // Wall time and the timers move together, as they do in the real world.
    void advanceMs(qint64 ms) { ms_ += ms; }
    void setNow(const QDateTime& t);

private:
    QDateTime start_;
    qint64 ms_ = 0;
};

} // namespace platform
