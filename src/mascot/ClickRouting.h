#pragma once

namespace platform {
class App;
}

namespace mascot {

// Mouse buttons as the handlers number them.
enum MouseButton { LeftButton = 1, RightButton = 2, MiddleButton = 4 };

// A press on her: the menu of the popup kind (left), the system menu (right).
void AnimeFrame_MouseDown(platform::App& app, int button);
// A press on the uncovered edge of the balloon line.
void Message_MouseDown(platform::App& app, int button);
// Keeps the conversation indicator in the main window's caption.
void KaiwastatusTenmetu_Timer(platform::App& app);
// No follow-up waits and the caption is at rest: the mark's tick would change nothing.
bool captionAtRest(platform::App& app);

} // namespace mascot
