#pragma once

namespace platform {
class App;
}
namespace forms {
class Talk2Form;
}

namespace launcher {

class ApprecationForm;

// Closes the quick-launch registration window without saving, when it is open.
void unloadApprecation(platform::App& app);

// The five quick-launch slots from her menus: slot k started, or her request to register it
// with the registration window shown; slot k unregistered; "解除をやめる".
void mAppre_Click(platform::App& app, int k);
void StartAppre(platform::App& app);
void mdelAppre_Click(platform::App& app, int k);
void mKaizyoyameru_Click(platform::App& app);
// Attaches the items of Talk40 and Talk41 above.
void wireQuickLaunch(forms::Talk2Form& talk2);

// The registration window's handlers, attached when it is made.
void wireApprecation(ApprecationForm& w);

} // namespace launcher
