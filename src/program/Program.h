#pragma once

#include "chatbot/ChatBotServices.h"
#include "chatbot/Dictionary.h"

#include <QString>

#include <future>

class QApplication;

namespace program {

// What the start reads on workers while the application object is being made: the count of the
// taught dictionary's records, and the learning notebook, which can take a while.
struct EarlyReads {
    QString folder;
    std::future<chatbot::Dictionary::RecordCount> dictionaryCount;
    std::future<chatbot::NotebookRead> notebook;
};
EarlyReads startEarlyReads();

// Builds the program on the real devices, starts it and runs the event loop.
int runProgram(QApplication& qapp, EarlyReads early);

} // namespace program
