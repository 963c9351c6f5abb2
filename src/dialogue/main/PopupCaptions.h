#pragma once

#include <QtGlobal>

namespace platform {
class App;
}

namespace dialogue {

// Rewrites the captions of the main window's popup menus: mode 0 the day's wording,
// mode 1 the three topic greetings only.
void VaryPopupCaptions(platform::App& app, qint16 mode);

} // namespace dialogue
