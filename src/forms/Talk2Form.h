#pragma once

#include "platform/App.h"
#include "platform/Menu.h"

namespace forms {

// The hidden form Talk2: her weekday and idle topics, monologues and delayed replies, and
// the conversation indicator in the main window's caption.
class Talk2Form : public platform::Form {
public:
    explicit Talk2Form(platform::App& app);

    platform::MenuSet menus;

    platform::Timer& KaiwastatusTenmetu;
    platform::Timer& Wadai2;
    platform::Timer& SkdlKakuninSuruka;
    platform::Timer& Yosyuu; // the study-word prompt the reading loop switches on
    // Starts the prompt in which she asks to be taught WordToLearn.
    platform::Timer& Gakusyuukaisi;

    // The weekday questions, one per weekday from Sunday to Saturday; the start-up switches on
    // the one of its day.
    platform::Timer& Donnasyuuka;
    platform::Timer& Norihadouka;
    platform::Timer& Heyahadouka;
    platform::Timer& Sakebihadouka;
    platform::Timer& Yasyokuhadouka;
    platform::Timer& Byoukihadouka;
    platform::Timer& Donnasyuudattaka;
};

} // namespace forms
