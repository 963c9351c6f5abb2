#include "platform/RealDevices.h"

#include "platform/EventLoopTimers.h"

namespace platform {

Devices realDevices(const QString& programFolder) {
    Devices d;
    d.programFolder = programFolder.endsWith(u'/') ? programFolder : programFolder + u'/';
    d.clock = std::make_unique<SystemClock>();
    d.timers = std::make_unique<EventLoopTimers>(*d.clock);
    d.popups = std::make_unique<QtPopups>(*d.timers);
    d.dialogs = std::make_unique<QtDialogs>(*d.timers);
    // Sound, web and shell get their real backends as they land.
    d.sound = std::make_unique<RecordingSound>();
    d.http = std::make_unique<CannedHttp>();
    d.shell = std::make_unique<RecordingShell>();
    d.tray = std::make_unique<SystemTray>();
    d.topMost = std::make_unique<WindowTopMost>();
    d.instanceLock = std::make_unique<FileInstanceLock>(d.programFolder);
    d.programEnd = std::make_unique<ProcessEnd>();
    d.screen = primaryScreenMetrics();
    return d;
}

} // namespace platform
