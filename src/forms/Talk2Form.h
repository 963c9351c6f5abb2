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
    platform::Timer& SkdlKakuningoOff; // the start-up schedule reminder SkdlKakuninSuruka starts
    platform::Timer& Yosyuu; // the study-word prompt the reading loop switches on
    // Starts the prompt in which she asks to be taught WordToLearn.
    platform::Timer& Gakusyuukaisi;
    platform::Timer& Zisyoka;     // the word collection from the fetched page starts
    platform::Timer& Zisyokasuru; // its three spoken stages
    platform::Timer& tmrAcsessUp; // the one request to our home page's access counter
    // The one-shot theme timers: the start-up theme, and the call-up theme after its window.
    platform::Timer& MusicKidousuru;
    platform::Timer& MusicYobidasu;

    // The chat window's: its position kept while it stands in the normal state (and the window
    // made again, hidden, once it was closed), and the log viewer shown a moment after loading.
    platform::Timer& ChatIchiChk;
    platform::Timer& KaiwalogSetFocus;
    // After a typed sentence met her busy: she asks for it again.
    platform::Timer& timAtodekiku;
    // After a typed goodbye: the farewell, then the program ends.
    platform::Timer& timAtodeEnd;
    // The replies those two keep running: the apology, and the farewell before the exit.
    platform::Timer& timAtodekiiteOff;
    platform::Timer& timAtodeEndOff;

    // Her idle topics: the picker (Wadai2) draws one of the questions or the study-word
    // question; the word-learning prompt, while pending, stops the picker.
    platform::Timer& Gakusyuu;
    platform::Timer& YosyuuData;
    platform::Timer& wadaiTenki;
    platform::Timer& wadaiTyousi;
    platform::Timer& wadaiTerebi;
    platform::Timer& wadaiDonna;
    platform::Timer& wadaiSigoto;
    platform::Timer& wadaiByouki;
    platform::Timer& wadaiDonnakoto;
    platform::Timer& wadaiTabetamono;
    platform::Timer& wadaiDonnasyuu;
    platform::Timer& wadaiYasyoku;
    platform::Timer& wadaiSutoresu;

    // The advice monologues, one step timer per theme, and the reply to the busy-talking item.
    platform::Timer& timNayaminituite;
    platform::Timer& timDoryokunituite;
    platform::Timer& timSippainituite;
    platform::Timer& timKodokunituite;
    platform::Timer& timZikokenonituite;
    platform::Timer& timAtodeKikinaosu;
    platform::Timer& timAtodekikinaosuOff;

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
