#pragma once

#include <QObject>

#include <functional>
#include <vector>

class QSocketNotifier;

namespace platform {

// The desktop asking the program to end: SIGTERM (shutdown, logout, `kill`), SIGHUP (its
// terminal or login session gone), SIGINT (Ctrl-C), and the session manager ending the session
// (its "die", which reaches the application as a request to quit). Each reaches `onEnd` on the
// event loop, the first one only; what happens then (saving, ending) is the caller's.
//
// A signal handler may do next to nothing safely, so it only writes the signal's number into a
// pipe that the event loop watches. The handlers are one-shot: should the exit ever hang, the
// same signal a second time ends the process the default way.
class EndRequests final : public QObject {
public:
    explicit EndRequests(std::function<void()> onEnd);
    ~EndRequests() override;
    EndRequests(const EndRequests&) = delete;
    EndRequests& operator=(const EndRequests&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void request();

    std::function<void()> onEnd_;
    bool requested_ = false;
    int pipe_[2] = {-1, -1};
    std::vector<int> caught_; // the signals this object handles (not those left ignored)
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace platform
