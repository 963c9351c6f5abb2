#pragma once

#include "forms/FilePicker.h"
#include "forms/ToolWindow.h"
#include "platform/Sound.h"

#include <QPushButton>

#include <array>
#include <functional>
#include <memory>

namespace forms {

// The voice picker `Koe`, and the holder of the program's voice players: MMControl2(1) to (24)
// sound voices 1 to 24 from start-up on, MMControl2(0) is the picker's own audition. It is made
// hidden by the first voice and shown from the registration hub; every way of closing it unloads
// it, and the next voice makes it again with new players. Its controls only; the media feature
// attaches its handlers.
class KoeForm : public ToolForm {
public:
    explicit KoeForm(platform::App& app);
    void onUnload() override;

    // ---- controls ----
    FilePicker* Picker = nullptr; // Drive1, Dir1, File1 ("*.wav"), Label1, KoeOk, KoeCancel
    QLabel* Label1 = nullptr;     // the file clicked, or the note that none is
    QPushButton* KoeTest = nullptr;
    QPushButton* KoeOk = nullptr;
    QPushButton* KoeCancel = nullptr;

    std::array<std::unique_ptr<platform::SoundPlayer>, 25> MMControl2;

    // ---- state ----
    QString NowKoeWav; // the label's text at the last click, test or OK

    // ---- attached handlers ----
    // The window itself, not one of its controls, lost the input focus.
    std::function<void()> Form_LostFocus;

private:
    class FocusWatch;
};

} // namespace forms
