/*
 * Shared fixture for the dialogue tests. SetUp raises mood to 900 and sets SizukaFrag so that
 * clicks draw no idle topics. The answer helpers queue the popup choice before sending a left
 * click to the balloon or to her. settle runs timers until no animation is left, for at most 5000
 * ms. lastSaid rebuilds the chat log into whole utterances.
 */
#include "Dialogue.h"

#include "core/Globals.h"
#include "mascot/ClickRouting.h"
#include "mascot/TurnGate.h"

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
    for (int i = 0; i < 50 && animating(); ++i)
        advance(100);
}

bool DialogueTest::animating() { return mascot::anyAnimationRunning(app()); }

QStringList DialogueTest::lastSaid(int n) {
    // A long line of hers goes on in a second entry behind seven wide blanks.
    QStringList said;
    // An entry that starts with a digit begins a new utterance. Its text is everything after the
    // first '＞', so a '＞' inside the spoken text is kept.
    for (const QString& entry : chatLines()) {
        if (!entry.isEmpty() && entry.front().isDigit())
            said << entry.section(u'＞', 1, -1);
        else if (!said.isEmpty())
            said.back() += entry.mid(7);
    }
    return said.mid(said.size() - n);
}

QStringList DialogueTest::voicesPlayed() const {
    QStringList out;
    for (const auto& e : sound->events)
        if (e.command == QStringLiteral("play")) out << e.player;
    return out;
}
