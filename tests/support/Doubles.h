#pragma once

#include "platform/App.h"
#include "platform/VirtualTimers.h"

#include <QDateTime>
#include <QString>

// The test doubles of a whole program, without a test framework: the gtest fixture (TestApp)
// and the soak run build their programs the same way.
struct DoubleSet {
    platform::VirtualClock* clock = nullptr;
    platform::VirtualTimers* timers = nullptr;
    platform::ScriptedPopups* popups = nullptr;
    platform::ScriptedDialogs* dialogs = nullptr;
    platform::RecordingSound* sound = nullptr;
    platform::CannedHttp* http = nullptr; // null when the real web device was asked for
    platform::RecordingShell* shell = nullptr;
    platform::RecordingTray* tray = nullptr;
    platform::RecordingTopMost* topMost = nullptr;
    platform::FixedInstanceLock* instanceLock = nullptr;
    platform::ThrowingEnd* ending = nullptr;
};

// The devices of a program in `folder` (with a trailing '/'), its virtual clock at `start`;
// `realHttp`: the program's own web device through the module of the built program folder.
// The raw pointers in `set` stay valid while the devices (then the App) live.
platform::Devices makeDoubles(const QString& folder, const QDateTime& start, bool realHttp, DoubleSet& set);

// Links the built program folder's artwork and chime into `to` (trailing '/'): they are only
// read. The manual is copied.
void linkAssets(const QString& to);

// The generated program folder of this build (artwork, chime, manual).
QString builtProgramFolder();
