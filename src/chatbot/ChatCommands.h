#pragma once

namespace platform {
class App;
}

namespace chatbot {

// What a typed command does: each says its own line and opens its window or program.
void ChatOpenMemo(platform::App& app);
void ChatStartLauncher(platform::App& app);
void ChatOpenSchedule(platform::App& app);
void ChatOpenManual(platform::App& app);
void ChatMailAuthor(platform::App& app);

} // namespace chatbot
