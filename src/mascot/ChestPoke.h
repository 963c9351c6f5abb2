#pragma once

namespace forms {
class VelmorineForm;
}
namespace platform {
class App;
}

namespace mascot {

// The press on her chest.
void wireChestPoke(forms::VelmorineForm& v);

// A press on the chest label with a button (1 left): a protest instead of a menu.
void Mune1_MouseDown(platform::App& app, int button);

} // namespace mascot
