#pragma once

#include <QString>

namespace platform {
class App;
}

namespace stage {

// Every line of hers goes through the balloon and the chat log by these few procedures.

// Ends a dialogue turn: frees the gate, logs the user's choice, then her line.
void FinishTurn(platform::App& app);

// The stamped writers: the user's typed sentence, the user's menu choice, her balloon line.
void LogTypedLine(platform::App& app);
void LogUserUtterance(platform::App& app);
void LogMascotLine(platform::App& app);

// Unstamped entries: information lines and spacing. Every entry of the writers here reaches
// the day's log as it reaches the list.
void AddLogLine(platform::App& app, const QString& text);
void AddBlankLines(platform::App& app, int n);

// Holds the chat list at 1000 entries.
void TrimChatList(platform::App& app);

// The caption a main-window menu item carries now, as the log records the user's choice.
QString itemCaption(platform::App& app, const char16_t* item);

// The current time as the log stamps it (H:mm:ss).
QString logStamp(platform::App& app);

} // namespace stage
