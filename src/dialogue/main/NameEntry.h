#pragma once

namespace platform {
class App;
}
namespace forms {
class VelmorineForm;
}

namespace dialogue {

// The user's name and honorific: the settings item that asks for the name, and the honorific
// items she offers afterwards.
void wireNameEntry(forms::VelmorineForm& v);
// The name entry window, shown beside her (modeless).
void showNameEntry(platform::App& app);

// The entry window's OK: keeps and saves the name, then asks for the honorific when she can.
void InputUserData_OkClick(platform::App& app);

} // namespace dialogue
