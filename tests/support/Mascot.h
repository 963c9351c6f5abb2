#pragma once

#include "TestApp.h"

#include "forms/Talk2Form.h"
#include "forms/TalkForm.h"
#include "forms/VelmorineForm.h"

// A started program with her standing still: the greeting's gesture is over, the balloon
// is empty, the gate is free and the start day's question will not come, so each test begins
// from a quiet moment.
class MascotTest : public TestApp {
protected:
    void SetUp() override;

    forms::VelmorineForm& V() { return app().form<forms::VelmorineForm>(); }
    forms::TalkForm& T() { return app().form<forms::TalkForm>(); }
    forms::Talk2Form& T2() { return app().form<forms::Talk2Form>(); }
    qint16& mood();
    // The user as the name entry leaves them: a name and an honorific, either may be empty.
    void setUserName(const QString& name, const QString& afterName = QString());
    // Every animation timer off, as when all animations have ended.
    void stopAnimations();
    // Nothing she does by herself gets in the way of the next step: no animation, no idle life,
    // no conversation gestures, both gates free.
    void calm();
    // Her last n lines in the chat log as said: without time stamp and speaker, a long line whole.
    QStringList lastSaid(int n);
    // The menu the last popup showed.
    QString lastPopup() const;
};
