#pragma once

namespace platform {
class App;
}

namespace chatbot {

// Writes "chat.vlm": whether the chat window was open, and where it stood. Says whether it
// could.
bool SaveChatWindow(platform::App& app);

} // namespace chatbot
