#pragma once

#include "chatbot/ChatBotServices.h"
#include "chatbot/Dictionary.h"

#include <QString>

#include <future>

class QApplication;

namespace program {

// What the start reads on workers while the application object is being made: the taught
// dictionary and the learning notebook, which can take a while.
struct EarlyReads {
    QString folder;
    std::future<std::unique_ptr<chatbot::Dictionary>> dictionary;
    std::future<chatbot::NotebookRead> notebook;
};
EarlyReads startEarlyReads();

// Builds the program on the real devices, starts it and runs the event loop.
int runProgram(QApplication& qapp, EarlyReads early);

} // namespace program
