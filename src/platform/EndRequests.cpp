#include "platform/EndRequests.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr int EndSignals[] = {SIGTERM, SIGHUP, SIGINT};

// The one thing a signal handler can reach: the pipe's write end. Process-wide by nature, as
// the signal handlers are.
std::atomic<int> signalPipe{-1};

extern "C" void onEndSignal(int signal) {
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(signal);
    // A full pipe already holds a request: losing this byte loses nothing.
    [[maybe_unused]] const ssize_t written = ::write(signalPipe.load(), &byte, 1);
    errno = savedErrno;
}

} // namespace

EndRequests::EndRequests(std::function<void()> onEnd) : onEnd_(std::move(onEnd)) {
    if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) == 0) {
        signalPipe.store(pipe_[1]);
        notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, [this] {
            unsigned char bytes[16];
            while (::read(pipe_[0], bytes, sizeof bytes) > 0) {
            }
            request();
        });
        struct sigaction action {};
        action.sa_handler = onEndSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART | SA_RESETHAND;
        for (int s : EndSignals) {
            // A signal the starter chose to ignore (nohup, a shell's background job) stays ignored.
            struct sigaction old {};
            if (::sigaction(s, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
            ::sigaction(s, &action, nullptr);
            caught_.push_back(s);
        }
    }
    // Qt turns the session manager's end of the session (and any other request to quit) into a
    // Quit event to the application, and on it closes the windows one by one before the loop
    // ends: caught first, the program ends through its own exit instead.
    if (QCoreApplication* app = QCoreApplication::instance()) {
        app->installEventFilter(this);
        connect(app, &QCoreApplication::aboutToQuit, this, [this] { request(); });
    }
}

EndRequests::~EndRequests() {
    if (pipe_[0] < 0) return;
    for (int s : caught_)
        std::signal(s, SIG_DFL);
    signalPipe.store(-1);
    delete notifier_;
    ::close(pipe_[0]);
    ::close(pipe_[1]);
}

bool EndRequests::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Quit || watched != QCoreApplication::instance() || requested_) return false;
    request();
    return true;
}

void EndRequests::request() {
    if (requested_) return;
    requested_ = true;
    if (onEnd_) onEnd_();
}

} // namespace platform
