#include "chatbot/ChatSaves.h"

namespace chatbot {

// The window's saved place comes with the chat window's own state; until then it opens as
// designed.
bool SaveChatWindow(platform::App&) { return true; }

} // namespace chatbot
