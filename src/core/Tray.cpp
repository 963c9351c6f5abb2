/*
 * Shows the tray icon from icon.png in the program folder and passes top-most requests to the
 * platform.
 */
#include "core/Tray.h"

#include "platform/App.h"

#include <QIcon>

namespace core {

void AddTrayIcon(platform::App& app) {
    app.tray().show(QIcon(app.programFolder() + QStringLiteral("icon.png")), TrayTip);
}

void SetTopMost(platform::App& app, QWidget* window, int mode) {
    // Any other mode returns here untouched.
    if (mode != 0 && mode != 1) return;
    app.topMost().apply(window, mode == 1);
}

void wireTray(VelmorineForm&) {}

} // namespace core
