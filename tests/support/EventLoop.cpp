#include "EventLoop.h"

#include "platform/Clock.h"
#include "platform/EventLoopTimers.h"

#include <QCoreApplication>

bool waitUntil(const std::function<bool()>& ready) {
    platform::SystemClock clock;
    platform::EventLoopTimers timers(clock);
    // A tick with a handler wakes the loop every few milliseconds, so the test looks again.
    platform::Timer poll(timers, 5, true);
    poll.onTick([] {});
    const qint64 end = clock.monotonicMs() + 10000;
    while (!ready() && clock.monotonicMs() < end)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return ready();
}
