#pragma once

#include "Mascot.h"

// A willing mascot (mood 900, no idle topics) whose replies the user answers through the
// menus, as the user lives them.
class DialogueTest : public MascotTest {
protected:
    void SetUp() override;

    // The user clicks her line in the balloon and picks `item` from `menu`, which must open.
    void answerOnBalloon(const QString& menu, const QString& item);
    // The user clicks her and picks `item` from `menu`, which must open.
    void answerOnHer(const QString& menu, const QString& item);
    // Time passes until her face has settled again.
    void settle();
    // Whether a face animation of hers runs.
    bool animating();
    // The voice players that got a "play", as MMControl2(k) for voice k.
    QStringList voicesPlayed() const;
};
