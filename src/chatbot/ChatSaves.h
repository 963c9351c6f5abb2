#pragma once

namespace platform {
class App;
}

namespace chatbot {

// What the chat window leaves behind when it closes; each says whether it could.

// Appends the chat list (with the lines the list dropped to stay short) to the day's log.
bool SaveDailyLog(platform::App& app);
// Writes "chat.vlm": whether the chat window was open, and where it stood.
bool SaveChatWindow(platform::App& app);

} // namespace chatbot
