#include "chatbot/ChatCommands.h"

namespace chatbot {

// The commands come with their phrases; until then no phrase group runs one.
void ChatOpenMemo(platform::App&) {}
void ChatStartLauncher(platform::App&) {}
void ChatOpenSchedule(platform::App&) {}
void ChatOpenManual(platform::App&) {}
void ChatMailAuthor(platform::App&) {}

} // namespace chatbot
