#pragma once

#include "platform/App.h"
#include "platform/Clock.h"
#include "platform/Http.h"
#include "platform/Sound.h"
#include "platform/VirtualTimers.h"

#include <QDateTime>

#include <memory>

namespace bench {

// The program on a folder, as the tests build it: a virtual clock and timers, the recording
// sound double, scripted popups and dialogs, no network, her artwork linked from the build.
// The windows are real and shown on the offscreen platform.
struct BenchApp {
    // `start`: the virtual clock's first moment (now when not given).
    explicit BenchApp(const QString& folder, const QDateTime& start = QDateTime::currentDateTime());
    ~BenchApp();
    // The splash, her start and the first seconds after it.
    void start();
    void advance(qint64 ms);

    platform::VirtualClock* clock = nullptr;
    platform::VirtualTimers* timers = nullptr;
    platform::RecordingSound* sound = nullptr;
    platform::CannedHttp* http = nullptr; // pages answered as the test of a fetch sets them
    std::unique_ptr<platform::App> app;
};

} // namespace bench
