#pragma once

#include "forms/ToolWindow.h"
#include "platform/Sound.h"

#include <QLineEdit>
#include <QPushButton>

#include <array>
#include <functional>
#include <memory>

namespace media {

// The registration hub "データの登録": which voice, band or theme the user means, what is
// registered there, and the doors to the three pickers. Its controls, layout and selections
// only; the feature attaches its handlers (wireKoeSentaku). It also owns the three theme
// players of the whole program: the start-up theme (and the music picker's auditions) on
// MMControl1, the call-up theme on MMControl2, the exit theme on MMControl3; touching one of
// them makes the window, hidden. Its close box unloads it.
class KoeSentakuForm : public forms::ToolForm {
public:
    explicit KoeSentakuForm(platform::App& app);

    // Centres the window on the screen by the outer size it has always counted with: as drawn,
    // or the large-fonts size on any other screen, whatever its inner size.
    void centreOnScreen();
    // The window's place on the screen, in twips; the pickers open at its top-left.
    int Top() const;
    int Left() const;

    // ---- controls ----
    QLineEdit* Text1 = nullptr;                 // the chosen voice's description
    QLineEdit* Text2 = nullptr;                 // the chosen voice's file
    std::array<QPushButton*, 25> VoiceButton{}; // Command1 .. Command24 by voice number; 0 unused
    QPushButton* Command25 = nullptr;           // browse for a voice
    QPushButton* KoeKaizyo = nullptr;           // unregister the voice
    QLineEdit* Text3 = nullptr;                 // the chosen band's picture
    std::array<QPushButton*, 9> BandButton{};   // Command30, 31, 32, 26 .. 29, 33 by slot; 0 unused
    QPushButton* Command34 = nullptr;           // browse for a picture
    QPushButton* Command35 = nullptr;           // unregister the picture
    QLineEdit* Text4 = nullptr;                 // the chosen theme's file
    std::array<QPushButton*, 4> ThemeButton{};  // Command39, 38, 40 by theme; 0 unused
    QPushButton* Command36 = nullptr;           // browse for a theme
    QPushButton* Command37 = nullptr;           // unregister the theme
    QPushButton* KoeCancel = nullptr;           // close

    std::unique_ptr<platform::SoundPlayer> MMControl1;
    std::unique_ptr<platform::SoundPlayer> MMControl2;
    std::unique_ptr<platform::SoundPlayer> MMControl3;

    // ---- the selections: 0 none ----
    qint16 KoeCount = 0;   // 1 .. 24
    qint16 gazouCount = 0; // 1 .. 8
    qint16 MusicCount = 0; // 1 start-up, 2 call-up, 3 exit
};

} // namespace media
