#include "TestApp.h"

#include "platform/LazyHttp.h"
#include "program/Wiring.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString builtProgramFolder() { return QStringLiteral(VELMORINE_PROGRAM_DIR "/"); }

namespace {

// The artwork is only read, so links are enough and keep each test cheap.
void linkAssets(const QString& to) {
    const QDir from(builtProgramFolder());
    const QStringList patterns{QStringLiteral("*.bmp"), QStringLiteral("*.png"), QStringLiteral("*.WAV"),
                               QStringLiteral("*.wav"), QStringLiteral("*.htm")};
    for (const QFileInfo& fi : from.entryInfoList(patterns, QDir::Files))
        QFile::link(fi.absoluteFilePath(), to + fi.fileName());
}

} // namespace

void TestApp::SetUp() {
    ASSERT_TRUE(dir_.isValid());
    const QString folder = dir_.path() + u'/';
    linkAssets(folder);

    auto clockOwn = std::make_unique<platform::VirtualClock>(QDateTime(QDate(2026, 12, 12), QTime(10, 0)));
    clock = clockOwn.get();
    auto timersOwn = std::make_unique<platform::VirtualTimers>(*clock);
    timers = timersOwn.get();

    platform::Devices d;
    d.clock = std::move(clockOwn);
    d.timers = std::move(timersOwn);
    auto p = std::make_unique<platform::ScriptedPopups>();
    popups = p.get();
    d.popups = std::move(p);
    auto dl = std::make_unique<platform::ScriptedDialogs>();
    dialogs = dl.get();
    d.dialogs = std::move(dl);
    auto s = std::make_unique<platform::RecordingSound>();
    sound = s.get();
    d.sound = std::move(s);
    if (realHttp) {
        d.http = std::make_unique<platform::LazyHttp>(builtProgramFolder(), *timers);
    } else {
        auto h = std::make_unique<platform::CannedHttp>();
        http = h.get();
        d.http = std::move(h);
    }
    auto sh = std::make_unique<platform::RecordingShell>();
    shell = sh.get();
    d.shell = std::move(sh);
    auto t = std::make_unique<platform::RecordingTray>();
    tray = t.get();
    d.tray = std::move(t);
    auto tm = std::make_unique<platform::RecordingTopMost>();
    topMost = tm.get();
    d.topMost = std::move(tm);
    auto il = std::make_unique<platform::FixedInstanceLock>();
    instanceLock = il.get();
    d.instanceLock = std::move(il);
    auto e = std::make_unique<platform::ThrowingEnd>();
    ending = e.get();
    d.programEnd = std::move(e);
    d.programFolder = folder;
    app_ = std::make_unique<platform::App>(std::move(d));
    program::installWiring(*app_);
    app_->random().seed(12345);
}

void TestApp::TearDown() {
    for (const QString& p : popups->problems())
        ADD_FAILURE() << p.toStdString();
    for (const QString& p : dialogs->problems())
        ADD_FAILURE() << p.toStdString();
    EXPECT_EQ(popups->pending(), 0) << "scripted popups that never opened";
    EXPECT_EQ(dialogs->pending(), 0) << "scripted dialog answers never asked for";
    app_.reset();
}

void TestApp::advance(qint64 ms) {
    app_->collect();
    timers->advance(ms);
    app_->collect();
}
