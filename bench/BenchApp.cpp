/*
 * Runs the program on a folder with test doubles for its devices and drives it by virtual time.
 * The constructor links the built artwork into the folder and creates each device. It keeps raw
 * pointers to the clock, timers, sound and http doubles before moving them into Devices and then
 * into App, so the pointers live exactly as long as `app`.
 */
#include "BenchApp.h"

#include "forms/StartForm.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/Http.h"
#include "platform/Popups.h"
#include "platform/Shell.h"
#include "program/Wiring.h"

#include <QApplication>
#include <QDir>
#include <QFile>

namespace bench {

BenchApp::BenchApp(const QString& folderIn, const QDateTime& start) {
    const QString folder = QDir(folderIn).absolutePath() + u'/';
    const QDir built(QStringLiteral(VELMORINE_PROGRAM_DIR));
    // The artwork is linked rather than copied from the build's program folder, so each bench
    // folder gets the current pictures, sounds and manual.
    for (const QFileInfo& fi :
         built.entryInfoList({QStringLiteral("*.bmp"), QStringLiteral("*.png"), QStringLiteral("*.WAV"),
                              QStringLiteral("*.wav"), QStringLiteral("*.htm")},
                             QDir::Files))
        QFile::link(fi.absoluteFilePath(), folder + fi.fileName());
    auto clockOwn = std::make_unique<platform::VirtualClock>(start);
    clock = clockOwn.get();
    auto timersOwn = std::make_unique<platform::VirtualTimers>(*clock);
    timers = timersOwn.get();
    auto soundOwn = std::make_unique<platform::RecordingSound>();
    sound = soundOwn.get();
    platform::Devices d;
    d.clock = std::move(clockOwn);
    d.timers = std::move(timersOwn);
    d.sound = std::move(soundOwn);
    d.popups = std::make_unique<platform::ScriptedPopups>();
    d.dialogs = std::make_unique<platform::ScriptedDialogs>();
    auto httpOwn = std::make_unique<platform::CannedHttp>();
    http = httpOwn.get();
    d.http = std::move(httpOwn);
    d.shell = std::make_unique<platform::RecordingShell>();
    d.tray = std::make_unique<platform::RecordingTray>();
    d.topMost = std::make_unique<platform::RecordingTopMost>();
    d.instanceLock = std::make_unique<platform::FixedInstanceLock>();
    d.programEnd = std::make_unique<platform::ThrowingEnd>();
    d.programFolder = folder;
    app = std::make_unique<platform::App>(std::move(d));
    program::installWiring(*app);
    // A fixed seed makes her random choices repeat from run to run.
    app->random().seed(12345);
}

BenchApp::~BenchApp() = default;

void BenchApp::start() {
    app->form<forms::StartForm>().show();
    advance(3000);
}

void BenchApp::advance(qint64 ms) {
    // Collecting before and after the virtual timers fire settles what both the timers and the
    // earlier steps left behind. Pending Qt events, such as paints of the shown windows, are then
    // handled.
    app->collect();
    timers->advance(ms);
    app->collect();
    QApplication::processEvents();
}

} // namespace bench
