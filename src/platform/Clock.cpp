#include "platform/Clock.h"

namespace platform {

SystemClock::SystemClock() { elapsed_.start(); }

QDateTime SystemClock::now() const { return QDateTime::currentDateTime(); }

qint64 SystemClock::monotonicMs() const { return elapsed_.elapsed(); }

VirtualClock::VirtualClock(QDateTime start) : start_(std::move(start)) {}

QDateTime VirtualClock::now() const { return start_.addMSecs(ms_); }

void VirtualClock::setNow(const QDateTime& t) { start_ = t.addMSecs(-ms_); }

} // namespace platform
