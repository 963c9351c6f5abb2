#include "EventLoop.h"

#include "platform/Clock.h"
#include "platform/EventLoopTimers.h"

#include <QCoreApplication>

bool waitUntil(const std::function<bool()>& ready) {
    platform::SystemClock clock;
    platform::EventLoopTimers timers(clock);
    platform::Timer poll(timers, 5, true);
    const qint64 end = clock.monotonicMs() + 10000;
    while (!ready() && clock.monotonicMs() < end)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return ready();
}
