#pragma once

#include <QString>

class QWidget;

namespace platform {
class App;
}
namespace forms {
class VelmorineForm;
}

namespace mascot {

// The tip of her icon in the notification area.
inline const QString TrayTip = QStringLiteral("べるもりね・みるねちゃん");

// Puts her icon into the notification area, where it stays until the program ends.
void AddTrayIcon(platform::App& app);
// Mode 1 keeps the window above all others, 0 lets it go; any other mode does nothing.
void SetTopMost(platform::App& app, QWidget* window, int mode);

// Every way into the tray: the strip lights up and, a moment later, she goes.
void startHideToTray(platform::App& app);
// Hides her and the chat window and silences her voices. A desktop without any tray would
// leave no way back, so there she is only minimised.
void HideToTray(platform::App& app);
// Back from the tray or the task bar: both windows shown again, the balloon empty, her voices on.
void comeBack(platform::App& app);
// The tray strip's moment is over: she goes.
void AutoIcon_Timer(platform::App& app);

// The tray icon's press, the window's paint and resize, and the always-on-top items.
void wireTray(forms::VelmorineForm& v);

} // namespace mascot
