#pragma once

namespace platform {
class App;
}

namespace chatbot {

// What a typed command does: each says its own line and opens its window or program; none
// copies the balloon or writes the log, which the caller does as it ends the turn.
// The memo pad and the schedule book open once she has handed the book over.
void ChatOpenMemo(platform::App& app);
void ChatOpenSchedule(platform::App& app);
// The launcher bar opens at once.
void ChatStartLauncher(platform::App& app);
// The manual page and a mail to the maker open through the desktop shell; when the shell
// cannot, the balloon says why instead.
void ChatOpenManual(platform::App& app);
void ChatMailAuthor(platform::App& app);

} // namespace chatbot
