#pragma once

#include <QString>

namespace platform {
class App;
}

namespace launcher {

class LaunchiconForm;

// The registration window's handlers, attached when it is made.
void wireLaunchicon(LaunchiconForm& w);

// The bar's part: the window shown for the entry of the button clicked last, or retargeted to
// it when it is open already (a click on another button, a page turn); closed by the bar's
// delete mode and when the bar unloads.
void showLaunchicon(platform::App& app);
void retargetLaunchicon(platform::App& app);
void unloadLaunchicon(platform::App& app);

// Whether OK takes the address for the kind (3 mail, 4 URL): a mail address that is there, a
// web address that begins with "http://" or "https://" in any letter case. The other kinds
// need no address.
bool addressAccepted(int kind, const QString& address);

} // namespace launcher
