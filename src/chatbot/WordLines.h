#pragma once

#include <QString>

namespace platform {
class App;
}

namespace chatbot {

// One of her lines for a word she does not know, and for one she has just learned.
QString UnknownWordLine(platform::App& app);
QString LearnedWordLine(platform::App& app);

} // namespace chatbot
