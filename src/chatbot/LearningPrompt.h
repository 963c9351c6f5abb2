#pragma once

namespace platform {
class App;
}
namespace forms {
class Talk2Form;
}

namespace chatbot {

// Her request to be taught a word she did not know: the two timers of Talk2 that turn the word
// into a spoken request or a silent offer, and the answers of the menus Talk55 and Talk56.
void Gakusyuukaisi_Timer(platform::App& app);
void Gakusyuu_Timer(platform::App& app);
// Attaches the six answer items.
void wireLearningMenus(forms::Talk2Form& t);

} // namespace chatbot
