#pragma once

namespace platform {
class App;
}
namespace forms {
class VelmorineForm;
}
namespace forms {
class TalkForm;
}

namespace dialogue {

// The user's name and honorific: the settings item that asks for the name, and the honorific
// items she offers afterwards.
void wireNameEntry(forms::VelmorineForm& v);
// "Ｙｅｓ" and "Ｎｏ" of Talk's naming confirmation.
void wireNameConfirmation(forms::TalkForm& t);

// The entry window's OK: keeps and saves the name, then asks for the honorific when she can.
void InputUserData_OkClick(platform::App& app);

} // namespace dialogue
