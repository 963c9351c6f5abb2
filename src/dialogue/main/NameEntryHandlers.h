#pragma once

namespace platform {
class App;
}
namespace forms {
class VelmorineForm;
}

namespace dialogue {

class InputUserDataForm;

// The user's name and honorific: the settings item that asks for the name, and the honorific
// items she offers afterwards.
void wireNameEntry(forms::VelmorineForm& v);
// The name entry window, shown beside her (modeless).
void showNameEntry(platform::App& app);

// The entry window's handlers, attached when it is made: its load empties the box, captions,
// sizes and places it beside her; its OK keeps and saves the name, then asks for the honorific
// when she can.
void wireInputUserData(InputUserDataForm& w);
void InputUserData_OkClick(platform::App& app);

} // namespace dialogue
