#pragma once

#include "platform/App.h"
#include "platform/VirtualTimers.h"

#include "Doubles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// A fresh program for each test: a virtual clock and timers, scripted popups, dialogs and
// random draws, recording devices, and a temporary program folder holding the artwork.
class TestApp : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    platform::App& app() { return *app_; }
    // Moves time on, firing every tick that comes due on the way.
    void advance(qint64 ms);
    // A file in the temporary program folder.
    QString file(const QString& name) const { return folder() + name; }
    QString folder() const { return app_->programFolder(); }
    // The chat window's list as it stands: the chat log she and the user have written.
    QStringList chatLines();
    // Runs `f`, which must end the program; false when it returned normally.
    template <class F>
    bool ends(F&& f) {
        try {
            f();
        } catch (const platform::ProgramEnded&) {
            return true;
        }
        return false;
    }

    platform::VirtualClock* clock = nullptr;
    platform::VirtualTimers* timers = nullptr;
    platform::ScriptedPopups* popups = nullptr;
    platform::ScriptedDialogs* dialogs = nullptr;
    platform::RecordingSound* sound = nullptr;
    platform::CannedHttp* http = nullptr; // null when realHttp is set
    // Set by a fixture before SetUp: the program's own web device, through the module of the
    // built program folder, fetches instead of the canned pages (a server on 127.0.0.1 only).
    bool realHttp = false;
    platform::RecordingShell* shell = nullptr;
    platform::RecordingTray* tray = nullptr;
    platform::RecordingTopMost* topMost = nullptr;
    platform::FixedInstanceLock* instanceLock = nullptr;
    platform::ThrowingEnd* ending = nullptr;

private:
    QTemporaryDir dir_;
    std::unique_ptr<platform::App> app_;
};
