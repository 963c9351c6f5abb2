/*
 * Builds a fresh program for each test in a temporary folder, with linked assets and doubles, and
 * keeps the doubles' pointers for the test. At teardown, misused or leftover scripted popups and
 * dialog answers become failures before the App is destroyed.
 */
#include "TestApp.h"

#include "Doubles.h"
#include "forms/ChatMonitorForm.h"
#include "program/Wiring.h"

void TestApp::SetUp() {
    // On failure the ASSERT returns from SetUp, which leaves app_ null.
    ASSERT_TRUE(dir_.isValid());
    const QString folder = dir_.path() + u'/';
    linkAssets(folder);

    DoubleSet set;
    platform::Devices d =
        makeDoubles(folder, QDateTime(QDate(2026, 12, 12), QTime(10, 0)), realHttp, set);
    clock = set.clock;
    timers = set.timers;
    popups = set.popups;
    dialogs = set.dialogs;
    sound = set.sound;
    http = set.http;
    shell = set.shell;
    tray = set.tray;
    topMost = set.topMost;
    instanceLock = set.instanceLock;
    ending = set.ending;
    app_ = std::make_unique<platform::App>(std::move(d));
    program::installWiring(*app_);
    // A fixed seed, so random draws that are not scripted repeat from run to run.
    app_->random().seed(12345);
}

void TestApp::TearDown() {
    for (const QString& p : popups->problems())
        ADD_FAILURE() << p.toStdString();
    for (const QString& p : dialogs->problems())
        ADD_FAILURE() << p.toStdString();
    EXPECT_EQ(popups->pending(), 0) << "scripted popups that never opened";
    EXPECT_EQ(dialogs->pending(), 0) << "scripted dialog answers never asked for";
    // The App is destroyed after the checks, since the doubles' raw pointers stay valid only while
    // it lives.
    app_.reset();
}

void TestApp::advance(qint64 ms) {
    app_->collect();
    timers->advance(ms);
    app_->collect();
}

QStringList TestApp::chatLines() {
    auto& c = app_->form<forms::ChatMonitorForm>();
    QStringList out;
    for (int i = 0; i < c.ListCount(); ++i)
        out << c.List(i);
    return out;
}
