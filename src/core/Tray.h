#pragma once

#include <QString>

class QWidget;

namespace platform {
class App;
}

namespace core {

// The tip of her icon in the notification area.
inline const QString TrayTip = QStringLiteral("べるもりね・みるねちゃん");

// Puts her icon into the notification area, where it stays until the program ends.
void AddTrayIcon(platform::App& app);
// Mode 1 keeps the window above all others, 0 lets it go; any other mode does nothing.
void SetTopMost(platform::App& app, QWidget* window, int mode);

class VelmorineForm;
// The tray icon's press, the window's paint and resize, and the always-on-top items.
void wireTray(VelmorineForm& v);

} // namespace core
