#pragma once

namespace platform {
class App;
}

namespace launcher {

// Closes the quick-launch registration window without saving, when it is open.
void unloadApprecation(platform::App& app);

} // namespace launcher
