/*
 * Helpers for dialogue tests: each answer helper queues the popup choice before the click that
 * opens the menu, and settle moves virtual time on while a face animation runs.
 */
#include "Dialogue.h"

#include "core/Globals.h"
#include "mascot/ClickRouting.h"
#include "stage/TurnGate.h"

void DialogueTest::SetUp() {
    MascotTest::SetUp();
    mood() = 900;
    core::globals(app()).SizukaFrag = 1; // clicks draw no idle topics
}

void DialogueTest::answerOnBalloon(const QString& menu, const QString& item) {
    popups->expect(menu, item);
    mascot::Message_MouseDown(app(), mascot::LeftButton);
}

void DialogueTest::answerOnHer(const QString& menu, const QString& item) {
    popups->expect(menu, item);
    mascot::AnimeFrame_MouseDown(app(), mascot::LeftButton);
}

void DialogueTest::settle() {
    // At most 50 steps of 100 ms, which is 5 seconds of virtual time, so an animation that never
    // stops still ends the loop.
    for (int i = 0; i < 50 && animating(); ++i)
        advance(100);
}

bool DialogueTest::animating() { return stage::anyAnimationRunning(app()); }

QStringList DialogueTest::voicesPlayed() const {
    QStringList out;
    for (const auto& e : sound->events)
        if (e.command == QStringLiteral("play")) out << e.player;
    return out;
}
