#include "Doubles.h"

#include "platform/LazyHttp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString builtProgramFolder() { return QStringLiteral(VELMORINE_PROGRAM_DIR "/"); }

void linkAssets(const QString& to) {
    const QDir from(builtProgramFolder());
    const QStringList patterns{QStringLiteral("*.bmp"), QStringLiteral("*.png"), QStringLiteral("*.WAV"),
                               QStringLiteral("*.wav"), QStringLiteral("*.htm")};
    for (const QFileInfo& fi : from.entryInfoList(patterns, QDir::Files))
        QFile::link(fi.absoluteFilePath(), to + fi.fileName());
}

platform::Devices makeDoubles(const QString& folder, const QDateTime& start, bool realHttp, DoubleSet& set) {
    auto clockOwn = std::make_unique<platform::VirtualClock>(start);
    set.clock = clockOwn.get();
    auto timersOwn = std::make_unique<platform::VirtualTimers>(*set.clock);
    set.timers = timersOwn.get();

    platform::Devices d;
    d.clock = std::move(clockOwn);
    d.timers = std::move(timersOwn);
    auto p = std::make_unique<platform::ScriptedPopups>();
    set.popups = p.get();
    d.popups = std::move(p);
    auto dl = std::make_unique<platform::ScriptedDialogs>();
    set.dialogs = dl.get();
    d.dialogs = std::move(dl);
    auto s = std::make_unique<platform::RecordingSound>();
    set.sound = s.get();
    d.sound = std::move(s);
    if (realHttp) {
        d.http = std::make_unique<platform::LazyHttp>(builtProgramFolder(), *set.timers);
    } else {
        auto h = std::make_unique<platform::CannedHttp>();
        set.http = h.get();
        d.http = std::move(h);
    }
    auto sh = std::make_unique<platform::RecordingShell>();
    set.shell = sh.get();
    d.shell = std::move(sh);
    auto t = std::make_unique<platform::RecordingTray>();
    set.tray = t.get();
    d.tray = std::move(t);
    auto tm = std::make_unique<platform::RecordingTopMost>();
    set.topMost = tm.get();
    d.topMost = std::move(tm);
    auto il = std::make_unique<platform::FixedInstanceLock>();
    set.instanceLock = il.get();
    d.instanceLock = std::move(il);
    auto e = std::make_unique<platform::ThrowingEnd>();
    set.ending = e.get();
    d.programEnd = std::move(e);
    d.programFolder = folder;
    return d;
}
