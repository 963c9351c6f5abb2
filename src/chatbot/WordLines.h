#pragma once

#include <QString>

namespace platform {
class App;
}

namespace chatbot {

// One of her lines for a word she does not know, and for one she has just learned.
QString UnknownWordLine(platform::App& app);
QString LearnedWordLine(platform::App& app);

// A word she does not know, or knows without a reply: when she is free (the chat-bot's busy
// check, no reading check), teary eyes and the line in the balloon alone; no counter, no log.
void sayTearfully(platform::App& app, const QString& line);

} // namespace chatbot
