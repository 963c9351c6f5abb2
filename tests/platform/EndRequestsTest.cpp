#include "platform/EndRequests.h"

#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

#include <csignal>

namespace {

// Whichever way the desktop asks first, the program hears it once: a signal comes in through
// the loop, not inside the handler that happened to run, and a second request after it (a
// signal of another kind, the session's end) finds the exit already under way.
TEST(EndRequests, TheFirstRequestReachesTheLoopOnceWhateverFollows) {
    struct Case {
        const char* name;
        int firstSignal; // 0: the session's end comes first
    };
    const Case cases[] = {{"TERM", SIGTERM}, {"HUP", SIGHUP}, {"INT", SIGINT}, {"session end", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int ends = 0;
        platform::EndRequests requests([&ends] { ++ends; });
        if (c.firstSignal) {
            ASSERT_EQ(std::raise(c.firstSignal), 0);
            EXPECT_EQ(ends, 0); // nothing runs inside the signal handler
            QCoreApplication::processEvents();
        } else {
            // Qt turns the session manager's end of the session into a request to quit: it is
            // taken before Qt would close the windows one by one.
            QEvent quit(QEvent::Quit);
            EXPECT_TRUE(QCoreApplication::sendEvent(QCoreApplication::instance(), &quit));
        }
        EXPECT_EQ(ends, 1);
        ASSERT_EQ(std::raise(c.firstSignal == SIGHUP ? SIGTERM : SIGHUP), 0);
        QCoreApplication::processEvents();
        EXPECT_EQ(ends, 1);
    }
}

} // namespace
