#pragma once

namespace platform {
class App;
}

namespace chatbot {

// Answers the sentence waiting in the chat window's input box: the phrase table first, then
// the dictionary; a sentence nobody knows is offered for teaching. Runs on the tick of the
// chat window's KaiwaDelay, with the talk gate the accepting Enter handed over.
void RespondToTypedSentence(platform::App& app);

} // namespace chatbot
