#pragma once

#include <QString>

#include <functional>
#include <limits>
#include <vector>

namespace platform {

class Clock;
class Timer;

// Runs every timer of the program on one clock. The rules are those the program's
// handlers were written against:
//  - the first tick comes one interval after a timer is switched on;
//  - switching on a timer that already runs leaves its run going;
//  - a new interval set during a timer's own tick applies from that tick; set at any
//    other time on a running timer it starts a fresh run, even when it is the interval
//    the timer already has;
//  - switching off cancels the pending tick; an interval of 0 never ticks;
//  - a timer that is late (the loop was busy, a fetch held it) ticks once, not in a burst;
//  - while a popup menu or a modal dialog is open the timers go on ticking, as a desktop
//    program's clock does; only a timer whose tick may open one itself waits until the last
//    has closed (ModalOpen, Timer::opensModal); a menu or dialog that a tick opens itself (no
//    timer of hers does today) holds the others until that tick has ended, as ticks never nest;
//  - while held (a handler's own blocking work: the synchronous page fetch) nothing ticks;
//  - ticks due together fire by due time, then by creation order;
//  - a tick that would find nothing to do (no handler, or the timer's idle test holds) is
//    skipped without waking the program, and the timer keeps its beat: when it has work
//    again its next tick comes where it would have come.
class TimerService {
public:
    explicit TimerService(const Clock& clock);
    virtual ~TimerService();
    TimerService(const TimerService&) = delete;
    TimerService& operator=(const TimerService&) = delete;

    // Fires every timer that is due now, in order, as long as nothing holds the service.
    void fireDue();
    // Monotonic time of the next tick, or -1 when no timer runs.
    qint64 nextDue();
    qint64 nowMs() const;

    // While a Hold lives no timer ticks; ticks that came due meanwhile fire once afterwards.
    class Hold {
    public:
        explicit Hold(TimerService& s) : s_(s) { ++s_.holds_; }
        ~Hold() { s_.release(); }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        TimerService& s_;
    };
    bool held() const { return holds_ > 0; }

    // While a ModalOpen lives a popup menu or a modal dialog is open, in its own event loop: the
    // timers tick on, but one whose tick may open another (Timer::opensModal) waits, and ticks
    // once when the last has closed. The item chosen in a menu runs after the ModalOpen has gone.
    class ModalOpen {
    public:
        explicit ModalOpen(TimerService& s) : s_(s) { ++s_.modals_; }
        ~ModalOpen() { s_.closeModal(); }
        ModalOpen(const ModalOpen&) = delete;
        ModalOpen& operator=(const ModalOpen&) = delete;

    private:
        TimerService& s_;
    };

    int runningCount() const;

protected:
    // The real service arms its wake-up here; the virtual one needs nothing.
    virtual void scheduleWake() {}

private:
    friend class Timer;
    void add(Timer* t);
    void remove(Timer* t);
    void changed();
    void release();
    void closeModal();
    // Running, and free to tick now: not one that waits for an open menu or dialog.
    bool ticking(const Timer* t) const;
    Timer* nextDueTimer(qint64 now);
    // Whether the timer's tick would do something now; a timer that slept through its due
    // times takes up its beat at the next one.
    bool awake(Timer* t, qint64 now);

    const Clock& clock_;
    std::vector<Timer*> timers_;
    quint64 nextSeq_ = 0;
    int holds_ = 0;
    int modals_ = 0;
    bool firing_ = false;
};

class Timer {
public:
    Timer(TimerService& service, int intervalMs = 0, bool enabled = false, QString name = {});
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void onTick(std::function<void()> handler) { handler_ = std::move(handler); }
    // The test that the tick would find nothing to do: while it holds, the tick is skipped and
    // nothing wakes for it. It must hold only when the tick would change nothing at all.
    // `workFrom`, when given, tells the time (monotonic ms) at which a sleeping timer may have
    // work again without any event (a hand of the clock that moves at the next second): it
    // wakes at its first beat from then.
    void idleWhen(std::function<bool()> nothingToDo, std::function<qint64()> workFrom = {}) {
        idle_ = std::move(nothingToDo);
        workFrom_ = std::move(workFrom);
    }

    // Its tick may open a popup menu or a modal dialog: while one is open it waits, so that two
    // are never open at once.
    void opensModal() { opensModal_ = true; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    int interval() const { return interval_; }
    void setInterval(int ms);
    const QString& name() const { return name_; }

    // A timer of an unloaded window: it never ticks again, whatever is asked of it.
    void kill();
    bool dead() const { return dead_; }

private:
    friend class TimerService;
    TimerService* service_;
    std::function<void()> handler_;
    std::function<bool()> idle_;
    std::function<qint64()> workFrom_;
    QString name_;
    int interval_;
    bool enabled_ = false;
    bool dead_ = false;
    bool inTick_ = false;
    bool sleeping_ = false;
    bool opensModal_ = false;
    qint64 due_ = 0;
    // The beat a sleeper was last told to wake at, from its workFrom: the wake-up may come
    // after it, and that beat is the one it woke for, not one it slept through.
    qint64 wakeBeat_ = NoWakeBeat;
    static constexpr qint64 NoWakeBeat = std::numeric_limits<qint64>::max();
    qint64 tickStart_ = 0;
    quint64 seq_ = 0;
};

} // namespace platform
