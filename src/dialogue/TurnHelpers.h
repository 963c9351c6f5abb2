#pragma once

#include <QString>

namespace platform {
class App;
}

namespace dialogue {

// The opening of a dialogue turn: the balloon and conversation counters, then the gate.
// True when she was free and the turn is granted.
bool grantTurn(platform::App& app, qint16 count, qint16 offCount);
// The caption a main-window menu item carries now, as the log records the user's choice.
QString itemCaption(platform::App& app, const char16_t* item);
// Writes the settings at once, as every stored choice does.
void saveSettings(platform::App& app);

} // namespace dialogue
