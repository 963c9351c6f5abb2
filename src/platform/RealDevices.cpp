/*
 * Builds the running program's devices in an order that matters: the timers take the clock, and
 * popups, dialogs and HTTP take the timers.
 */
#include "platform/RealDevices.h"

#include "platform/DesktopShell.h"
#include "platform/EventLoopTimers.h"
#include "platform/LazyHttp.h"
#include "platform/SdlSound.h"

#include <QFileInfo>

namespace platform {

Devices realDevices(const QString& programFolder) {
    Devices d;
    // A folder already ending in '/' is kept as it is, so none ends with two.
    d.programFolder = programFolder.endsWith(u'/') ? programFolder : programFolder + u'/';
    d.clock = std::make_unique<SystemClock>();
    d.timers = std::make_unique<EventLoopTimers>(*d.clock);
    d.popups = std::make_unique<QtPopups>(*d.timers);
    d.dialogs = std::make_unique<QtDialogs>(*d.timers);
    d.sound = std::make_unique<SdlSound>();
    // HTTP gets the executable's own folder, not the program folder.
    d.http = std::make_unique<LazyHttp>(executableFolder(), *d.timers);
    d.shell = std::make_unique<DesktopShell>(d.programFolder);
    d.tray = std::make_unique<SystemTray>();
    d.topMost = std::make_unique<WindowTopMost>();
    d.instanceLock = std::make_unique<FileInstanceLock>(d.programFolder);
    d.programEnd = std::make_unique<ProcessEnd>();
    d.screen = primaryScreenMetrics();
    return d;
}

// Resolves the /proc/self/exe link, so no application object is needed.
QString executableFolder() { return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath() + u'/'; }

} // namespace platform
