#pragma once

#include "core/FrameSets.h"
#include "core/Value.h"
#include "forms/WindowForm.h"
#include "platform/App.h"
#include "platform/Clock.h"
#include "platform/FramePicture.h"
#include "platform/Menu.h"
#include "platform/PictureBox.h"
#include "platform/Sound.h"

#include <QFont>
#include <QHash>
#include <QLabel>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace forms {

class VelmorineWindow;

// A tool-bar button: three images stacked on one spot (normal, pressed, active), addressed
// by the element numbers the program uses (0..2 for Bar1, 2..4 for the others).
struct ImageArray {
    int base = 0;
    std::array<QLabel*, 3> images{};
    QLabel* operator[](int element) const { return images.at(static_cast<size_t>(element - base)); }

    int normal() const { return base; }
    int pressed() const { return base + 1; }
    int active() const { return base + 2; }
    // The image's own visibility, whether or not the main window is shown just now.
    bool shows(int element) const { return !(*this)[element]->isHidden(); }
    // The button's state: one image shown, the other two hidden.
    void showOnly(int element) const {
        for (int e = base; e < base + 3; ++e)
            (*this)[e]->setVisible(e == element);
    }
    void showNormal() const { showOnly(normal()); }
};

// The main window: where she stands, and the state every part of the program shares.
class VelmorineForm : public WindowForm {
public:
    explicit VelmorineForm(platform::App& app);
    ~VelmorineForm() override;
    QWidget* widget() const override;

    // ---- public state, by the feature that keeps it ----
    // The balloon and conversation counters and the next click's menu (mascot/TurnGate,
    // mascot/ClickRouting), her condition of the day and her mood's bounds:
    qint16 KaiwaCount = 0;
    qint16 KaiwaOffCount = 0;
    qint16 Popupnosyurui = 0;
    qint16 MirunenoTyousi = 0;
    qint16 MirunenoKigenMin = 0;
    qint16 MirunenoKigenMainasu = 0;
    // The calls and the countdown (time keeping): how often a call repeats, the countdown's
    // ticks, the hour and minute of the call set:
    qint16 Yobidasukaisuu = 0;
    qint16 TimerCount = 0;
    qint16 MiruneTimerCount = 0;
    core::Value Yobidasukaisuua;
    qint16 SetNowHour = 0;
    qint16 SetNowMin = 0;
    // The desk clock (timekeeping/DeskClock): the hour and minute its hands show, and the tip
    // of the second hand now on it (SecondHandX 999: none).
    qint16 ShownHour = 0, ShownMinute = 0;
    qint16 SecondHandX = 0, SecondHandY = 0;
    // The time the clock reads.
    platform::LocalTimeReading ClockReading;
    // The tool bar's buttons: which are open (mascot/ToolBar):
    qint16 Bar234Frag = 0, Bar2234Frag = 0, Bar3234Frag = 0, Bar5234Frag = 0, Bar6234Frag = 0;
    // Twips per pixel of the screen, and the window's state (forms, mascot/Tray):
    qint16 TipX = 15;
    qint16 Tipy = 15;
    qint16 NowVelmorineWindowState = 0;
    qint16 TunenitemaeHyouziFrag = 0;
    // The mood, the user's name and honorific, the balloon font and the window position are
    // settings: they live in UserData (see core::userData()).

    // ---- private state of the handlers, as the load handler sets it ----
    // The reading cycle's frame positions (mascot/IdleLife):
    qint16 pageTurnFrame = 0, readingBlinkFrame = 0, putDownFrame = 0, takeBackFrame = 0, takeBackEndFrame = 0;
    // The story the short replies continue (10 = none) and the replies drawn last
    // (dialogue/main):
    qint16 FollowUpTopic = 0;
    std::array<qint16, 16> replyIndexes{};

    // ---- controls ----
    platform::FramePicture* AnimeFrame = nullptr;
    QLabel* Message = nullptr;
    QLabel* Messageft = nullptr;
    QLabel* Mune1 = nullptr;
    ImageArray Bar1, Bar, Bar2, Bar3, Bar5, Bar6;
    platform::PictureBox* TokeiGazou = nullptr;
    QLabel *WakuT = nullptr, *WakuL = nullptr, *WakuD = nullptr, *WakuR1 = nullptr;
    core::FrameSetStore frames{core::FrameOwner::Velmorine};
    std::unique_ptr<platform::SoundPlayer> MMControl1;

    // ---- menus ----
    platform::MenuSet menus;
    // A top-level menu or any item below one, by its name.
    platform::Menu& menu(const QString& name) const { return menus[name]; }

    // ---- timers, in the order they are made (ticks due together fire in this order) ----
    // Each timer's tick is attached by the program: program/Wiring.cpp lists every timer with
    // its handler, and the animation timers play their rows of mascot/AnimationTable.cpp and
    // mascot/BookAnimationTable.cpp. A timer that is in neither has no work yet.
    // Idle life and the turn (mascot/IdleLife, mascot/TurnGate):
    platform::Timer& Kmabatakisuru;
    platform::Timer& KaiwanoCount;
    platform::Timer& KaiwaModeOff;
    platform::Timer& KKaiwawosuru;
    // Time keeping: the hourly signal, the desk clock, the schedule, calls and the countdown:
    platform::Timer& Osirase;
    platform::Timer& TokeinoHari;
    platform::Timer& SkdlCall;
    platform::Timer& SkdlZikandesuyo;
    platform::Timer& MiruneCallsuru;
    platform::Timer& Zikandesuyo;
    platform::Timer& MiruneTaima;
    platform::Timer& Zikandesu;
    // The way into the tray (mascot/Tray):
    platform::Timer& AutoIcon;
    // Her faces and gestures (mascot/AnimationTable):
    platform::Timer& Mabatakisuru;
    platform::Timer& Nikottosuru;
    platform::Timer& Warai;
    platform::Timer& Uruurusuru;
    platform::Timer& Ureiwo;
    platform::Timer& Syaberi1;
    platform::Timer& Kamiwokakiageru;
    platform::Timer& Kyattosuru;
    platform::Timer& Kyattosurua;
    platform::Timer& Coffireru;
    // The book: taking it, reading, turning pages, closing it, lending and taking back
    // (mascot/BookAnimationTable; the reading loop Khonwoyomu in mascot/IdleLife):
    platform::Timer& Honwotoru;
    platform::Timer& Khonwoyomu;
    platform::Timer& Mekuru;
    platform::Timer& Honmabataki;
    platform::Timer& Honwotoziru;
    platform::Timer& Modosu;
    platform::Timer& Honwodasu;
    platform::Timer& Honwodasua;
    platform::Timer& Honwomodosu;
    platform::Timer& Honwomodosua;

    // ---- public methods ----
    void ReadUserData();
    void ReadKoeData();
    // Whether the voice list could be saved.
    bool WriteKoeData();

    // The 24 voices: each plays its registered file on its own player.
    void KoeOhayou() { playVoice(1); }
    void KoeKonnichiwa() { playVoice(2); }
    void KoeKonbanwa() { playVoice(3); }
    void KoeOkaeri() { playVoice(4); }
    void KoeOyasumi() { playVoice(5); }
    void KoeOtukare() { playVoice(6); }
    void KoeSirimasen() { playVoice(7); }
    void KoeSayounara() { playVoice(8); }
    void KoeOmatase() { playVoice(9); }
    void KoeHai() { playVoice(10); }
    void KoeUn() { playVoice(11); }
    void KoeWakattawa() { playVoice(12); }
    void KoeArigatou() { playVoice(13); }
    void KoeIyan() { playVoice(14); }
    void KoeDame() { playVoice(15); }
    void KoeKya() { playVoice(16); }
    void KoeMou() { playVoice(17); }
    void KoeZikandesu() { playVoice(18); }
    void KoeWasurenai() { playVoice(19); }
    void KoeNee() { playVoice(20); }
    void KoeAha() { playVoice(21); }
    void KoeKusukusu() { playVoice(22); }
    void KoeAhaha() { playVoice(23); }
    void KoeGaan() { playVoice(24); }
    void playVoice(int k);

    // Window geometry in twips, as the program places and sizes windows.
    int Left() const;
    int Top() const;
    void Move(int leftTwips, int topTwips);
    void setSizeTwips(int width, int height);
    bool minimized() const;

    // The balloon's font as designed (IPA P Gothic standing in for it, bold, 11.25 points): what
    // the balloon shows where the settings give nothing else.
    static QFont balloonDesignFont();
    // Applies the balloon font of the settings to both labels.
    void applyBalloonFont();
    // The balloon colour the settings hold (a colour number, red + 256 * green + 65536 * blue),
    // or the designed yellow when they hold no colour.
    quint32 balloonColour() const;
    void setBalloonColour(quint32 colour);

private:
    platform::Timer& makeTimer(const char16_t* name, int interval, bool running);
    void buildControls();

    std::unique_ptr<VelmorineWindow> window_;
};

} // namespace forms
