#pragma once

#include "platform/App.h"

#include <QString>

namespace core {

// The program-wide variables of the core that the settings file does not hold (those
// live in UserData): one instance per App, so a fresh App starts as a fresh program.
struct Globals {
    qint16 SoundFrag = 0;       // voices and sound effects on (1 at every start, not saved)
    qint16 TrayFrag = 0;        // the program sits in the task tray; voices are silent
    qint16 SizukaFrag = 0;      // quiet mode: she starts no topic and makes no offer
    qint16 ChatInputActive = 0; // the user is typing in the chat window
    qint16 WadaiCount = 0;      // the urge to start an idle topic, raised by clicks on her

    QString UserUtterance; // the caption of the user's last menu choice
    // Evasive answers to the Sunday week-plan question; any greeting item starts it afresh.
    qint16 PlanDodgeCount = 0;

    qint16 PopupCaptionMode = 0;
    QString YaaCaption, AnosaaCaption, MiruneCaption;

    qint16 TodayYoubi = 0; // 1 = Sunday ... 7 = Saturday

    qint16 ChatWindowOpen = 0;
    qint16 ChatClosedByUser = 0;
};

inline Globals& globals(platform::App& app) { return app.state<Globals>(); }

} // namespace core
