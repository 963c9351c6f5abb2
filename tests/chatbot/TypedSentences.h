#pragma once

#include "Mascot.h"

#include "forms/ChatMonitorForm.h"
#include "forms/Voices.h"

#include <QCoreApplication>
#include <QKeyEvent>

// A started program whose user, たろう君, types sentences in the chat window: her mood high
// enough to answer, no mood ticks in between, the gate free.
class TypedSentences : public MascotTest {
protected:
    void SetUp() override {
        MascotTest::SetUp();
        setUserName(QStringLiteral("たろう"), QStringLiteral("君"));
        mood() = 500;
        calm();
        T().KigenCount.setEnabled(false);
    }
    // Types the sentence and presses Enter; her answer comes 1400 ms later.
    void send(const QString& text) {
        auto& chat = app().form<forms::ChatMonitorForm>();
        chat.TextInput->setText(text);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(chat.TextInput, &press);
    }
    // Sends, scripts the answer's draws and waits for the answer.
    void answer(const QString& text, std::initializer_list<int> draws) {
        send(text);
        app().random().script(draws);
        advance(1400);
    }
    // Whether the chat log ends with her line: a line longer than 40 characters takes two rows.
    bool loggedLast(const QString& line) {
        const QStringList rows = chatLines();
        if (line.size() <= 40) return !rows.isEmpty() && rows.last().endsWith(line);
        return rows.size() >= 2 && rows[rows.size() - 2].endsWith(line.left(40)) && rows.last().endsWith(line.mid(40));
    }
    static QString voicePlayer(forms::Voice v) { return QStringLiteral("MMControl2(%1)").arg(static_cast<int>(v)); }
};
