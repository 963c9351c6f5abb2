#include "Doubles.h"

#include "platform/LazyHttp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString builtProgramFolder() { return QStringLiteral(VELMORINE_PROGRAM_DIR "/"); }

void linkAssets(const QString& to) {
    const QDir from(builtProgramFolder());
    const QStringList patterns{QStringLiteral("*.bmp"), QStringLiteral("*.png"), QStringLiteral("*.WAV"),
                               QStringLiteral("*.wav")};
    for (const QFileInfo& fi : from.entryInfoList(patterns, QDir::Files))
        QFile::link(fi.absoluteFilePath(), to + fi.fileName());
    // The manual is opened through the shell, which opens nothing a link leads out of the folder
    // to: it is copied, as a program folder holds it.
    for (const QFileInfo& fi : from.entryInfoList({QStringLiteral("*.htm")}, QDir::Files))
        QFile::copy(fi.absoluteFilePath(), to + fi.fileName());
}

namespace {

// Makes a double, hands it to the program's devices and returns it for the test to drive.
template <class T, class Slot, class... Args> T* install(std::unique_ptr<Slot>& slot, Args&&... args) {
    auto made = std::make_unique<T>(std::forward<Args>(args)...);
    T* kept = made.get();
    slot = std::move(made);
    return kept;
}

} // namespace

platform::Devices makeDoubles(const QString& folder, const QDateTime& start, bool realHttp, DoubleSet& set) {
    platform::Devices d;
    set.clock = install<platform::VirtualClock>(d.clock, start);
    set.timers = install<platform::VirtualTimers>(d.timers, *set.clock);
    set.popups = install<platform::ScriptedPopups>(d.popups, set.timers);
    set.dialogs = install<platform::ScriptedDialogs>(d.dialogs, set.timers);
    set.sound = install<platform::RecordingSound>(d.sound);
    if (realHttp)
        d.http = std::make_unique<platform::LazyHttp>(builtProgramFolder(), *set.timers);
    else
        set.http = install<platform::CannedHttp>(d.http);
    set.shell = install<platform::RecordingShell>(d.shell);
    set.tray = install<platform::RecordingTray>(d.tray);
    set.topMost = install<platform::RecordingTopMost>(d.topMost);
    set.instanceLock = install<platform::FixedInstanceLock>(d.instanceLock);
    set.ending = install<platform::ThrowingEnd>(d.programEnd);
    d.programFolder = folder;
    return d;
}
