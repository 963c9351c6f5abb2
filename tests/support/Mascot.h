#pragma once

#include "TestApp.h"

#include "core/VelmorineForm.h"
#include "dialogue/talk/TalkForm.h"
#include "dialogue/talk2/Talk2Form.h"

// A started program with her standing still: the greeting's gesture is over, the balloon
// is empty and the gate is free, so each test begins from a quiet moment.
class MascotTest : public TestApp {
protected:
    void SetUp() override;

    core::VelmorineForm& V() { return app().form<core::VelmorineForm>(); }
    dialogue::TalkForm& T() { return app().form<dialogue::TalkForm>(); }
    dialogue::Talk2Form& T2() { return app().form<dialogue::Talk2Form>(); }
    qint16& mood();
    // Every animation timer off, as when all animations have ended.
    void stopAnimations();
    QStringList chatLines();
    // The menu the last popup showed.
    QString lastPopup() const;
};
