#include "platform/EventLoopTimers.h"

#include <QAbstractEventDispatcher>

namespace platform {

EventLoopTimers::EventLoopTimers(const Clock& clock) : TimerService(clock) {
    wake_.setSingleShot(true);
    wake_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&wake_, &QTimer::timeout, [this] { fireDue(); });
    // Whatever the last event did may have given a sleeping timer work again: look before the
    // loop sleeps, so its tick comes on its beat.
    if (auto* dispatcher = QAbstractEventDispatcher::instance()) {
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &wake_, [this] { look(); });
        looksBeforeSleep_ = true;
    }
}

void EventLoopTimers::scheduleWake() {
    // The loop looks before each of its sleeps, and no tick can come before it sleeps: a look at
    // each change would only repeat it (a turn of the loop switches timers many times, and each
    // look asks every timer's idle test).
    if (!looksBeforeSleep_) look();
}

void EventLoopTimers::look() {
    // Held, nothing may tick, and the timers' idle tests are not asked: the App may be going.
    const qint64 due = held() ? -1 : nextDue();
    if (due < 0) {
        wake_.stop();
        return;
    }
    // Most looks find the wake-up already armed where it should be: arming it again would
    // cost a system timer's removal and insertion each time.
    if (wake_.isActive() && due == armedDue_) return;
    armedDue_ = due;
    const qint64 wait = std::max<qint64>(0, due - nowMs());
    wake_.start(static_cast<int>(std::min<qint64>(wait, 24 * 3600 * 1000)));
}

} // namespace platform
