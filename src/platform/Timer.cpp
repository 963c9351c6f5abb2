#include "platform/Timer.h"

#include "platform/Clock.h"

#include <algorithm>

namespace platform {

TimerService::TimerService(const Clock& clock) : clock_(clock) {}

TimerService::~TimerService() {
    // Timers outliving their service must not call back into it.
    for (Timer* t : timers_) {
        t->dead_ = true;
        t->enabled_ = false;
        t->service_ = nullptr;
    }
}

qint64 TimerService::nowMs() const { return clock_.monotonicMs(); }

void TimerService::add(Timer* t) {
    t->seq_ = nextSeq_++;
    timers_.push_back(t);
}

void TimerService::remove(Timer* t) {
    timers_.erase(std::remove(timers_.begin(), timers_.end(), t), timers_.end());
    changed();
}

void TimerService::changed() {
    if (!firing_) scheduleWake();
}

void TimerService::release() {
    if (--holds_ == 0) changed();
}

void TimerService::closeModal() {
    // A timer that waited for the menu or dialog is due again.
    if (--modals_ == 0) changed();
}

bool TimerService::ticking(const Timer* t) const {
    return t->enabled_ && t->interval_ > 0 && !(t->opensModal_ && modals_ > 0);
}

int TimerService::runningCount() const {
    return static_cast<int>(
        std::count_if(timers_.begin(), timers_.end(), [](const Timer* t) { return t->enabled_ && t->interval_ > 0; }));
}

namespace {

// The first beat of a run at `due` with the given interval that falls at or after `from`.
qint64 firstBeatFrom(qint64 due, int interval, qint64 from) {
    if (due >= from) return due;
    return due + (from - due + interval - 1) / interval * interval;
}

} // namespace

bool TimerService::awake(Timer* t, qint64 now) {
    // Its due times that passed while it slept were ticks with nothing to do: its beat goes on
    // from them. (The timers are looked at after each change of the program's state, before
    // anything can tick, so a due time before now was indeed slept through.)
    // The beat it was told to wake at is not one of those, even when the wake-up comes late.
    if (t->sleeping_) t->due_ = firstBeatFrom(t->due_, t->interval_, std::min(now, t->wakeBeat_));
    t->sleeping_ = !t->handler_ || (t->idle_ && t->idle_());
    return !t->sleeping_;
}

Timer* TimerService::nextDueTimer(qint64 now) {
    Timer* best = nullptr;
    for (Timer* t : timers_) {
        if (!ticking(t)) continue;
        awake(t, now);
        if (t->due_ > now) continue;
        if (!best || t->due_ < best->due_ || (t->due_ == best->due_ && t->seq_ < best->seq_)) best = t;
    }
    return best;
}

qint64 TimerService::nextDue() {
    const qint64 now = clock_.monotonicMs();
    qint64 best = -1;
    for (Timer* t : timers_) {
        if (!ticking(t)) continue;
        // Its due time is read after awake(): a timer that just woke has taken up its beat from
        // now, and its old due time would wake the program for nothing.
        const bool working = awake(t, now);
        qint64 due = t->due_;
        t->wakeBeat_ = Timer::NoWakeBeat;
        if (!working) {
            if (!t->workFrom_) continue;
            // Asleep until a moment it knows: its first beat from then.
            due = firstBeatFrom(due, t->interval_, t->workFrom_());
            t->wakeBeat_ = due;
        }
        if (best < 0 || due < best) best = due;
    }
    return best;
}

void TimerService::fireDue() {
    if (holds_ > 0 || firing_) return;
    firing_ = true;
    struct Reset {
        TimerService& s;
        ~Reset() {
            s.firing_ = false;
            s.scheduleWake();
        }
    } reset{*this};
    const qint64 now = clock_.monotonicMs();
    while (holds_ == 0) {
        Timer* t = nextDueTimer(now);
        if (!t) break;
        // Rescheduling from now, not from the missed due time, is what makes a late
        // timer tick once instead of catching up in a burst.
        t->due_ = now + t->interval_;
        // A tick with nothing to do passes in its turn and changes nothing.
        if (t->sleeping_) continue;
        t->tickStart_ = now;
        t->inTick_ = true;
        struct EndTick {
            Timer* t;
            std::vector<Timer*>& live;
            ~EndTick() {
                // The handler may have unloaded the window that owns the timer.
                if (std::find(live.begin(), live.end(), t) != live.end()) t->inTick_ = false;
            }
        } endTick{t, timers_};
        if (t->handler_) t->handler_();
    }
}

Timer::Timer(TimerService& service, int intervalMs, bool enabled, QString name)
    : service_(&service), name_(std::move(name)), interval_(intervalMs) {
    service_->add(this);
    if (enabled) setEnabled(true);
}

Timer::~Timer() {
    if (service_) service_->remove(this);
}

void Timer::setEnabled(bool on) {
    if (dead_ || on == enabled_) return;
    enabled_ = on;
    if (on) due_ = service_->nowMs() + interval_;
    service_->changed();
}

// Setting the interval restarts the count even when the value is the one it has: a
// monologue paces its lines by setting the interval it already runs at.
void Timer::setInterval(int ms) {
    interval_ = ms;
    if (dead_) return;
    if (inTick_)
        due_ = tickStart_ + interval_;
    else if (enabled_)
        due_ = service_->nowMs() + interval_;
    service_->changed();
}

void Timer::kill() {
    enabled_ = false;
    dead_ = true;
    if (service_) service_->changed();
}

} // namespace platform
