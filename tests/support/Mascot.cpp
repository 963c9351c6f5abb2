/*
 * Brings the started program to a quiet state before each mascot test and reads back what she
 * said. Setup stops the animation timers and the delayed start-day question timers, then clears
 * the balloon and the recorded sound. lastSaid rebuilds whole lines from the chat monitor's list.
 */
#include "Mascot.h"

#include "forms/ChatMonitorForm.h"
#include "core/Settings.h"

void MascotTest::SetUp() {
    TestApp::SetUp();
    V();
    stopAnimations();
    T().DousaFrag = 0;
    V().Message->clear();
    V().Messageft->clear();
    V().KKaiwawosuru.setEnabled(false);
    V().Kmabatakisuru.setEnabled(true);
    // The start day's question comes by itself some seconds later; only its own tests want it.
    for (platform::Timer* t : {&T2().Donnasyuuka, &T2().Norihadouka, &T2().Heyahadouka, &T2().Sakebihadouka,
                               &T2().Yasyokuhadouka, &T2().Byoukihadouka, &T2().Donnasyuudattaka})
        t->setEnabled(false);
    sound->clear();
}

void MascotTest::setUserName(const QString& name, const QString& afterName) {
    core::UserData& u = core::userData(app());
    // An empty name is stored as an empty core::Value, not as an empty string.
    u.UserName = name.isEmpty() ? core::Value() : core::Value(name);
    u.UserAfterName = afterName;
}

qint16& MascotTest::mood() { return core::userData(app()).MirunenoKigen; }

void MascotTest::stopAnimations() {
    for (platform::Timer* t :
         {&V().Kyattosuru, &V().Kyattosurua, &V().Mabatakisuru, &V().Kamiwokakiageru, &V().Honwotoru,
          &V().Coffireru,  &V().Honwodasu,   &V().Honwodasua,   &V().Honwomodosu,     &V().Honwomodosua,
          &V().Mekuru,     &V().Honmabataki, &V().Honwotoziru,  &V().Modosu,          &V().Khonwoyomu,
          &V().Warai,      &V().Syaberi1,    &V().Ureiwo,       &V().Nikottosuru,     &V().Uruurusuru,
          &T().Gaantosuru, &T().Metenninaru, &T().Punpunsuru,   &T().Nikottosuru2})
        t->setEnabled(false);
}

void MascotTest::calm() {
    stopAnimations();
    V().Kmabatakisuru.setEnabled(false);
    V().KKaiwawosuru.setEnabled(false);
    T().DousaFrag = 0;
    T().HonyomuDousaFrag = 0;
}

QStringList MascotTest::lastSaid(int n) {
    // A long line goes on in a second entry behind seven wide blanks.
    QStringList said;
    // An entry starting with a digit opens a line and keeps the text after its first ＞. Any other
    // entry continues the previous line from its eighth character on, and is dropped if no line is
    // open yet.
    for (const QString& entry : chatLines()) {
        if (!entry.isEmpty() && entry.front().isDigit())
            said << entry.section(u'＞', 1, -1);
        else if (!said.isEmpty())
            said.back() += entry.mid(7);
    }
    // A negative start makes QList::mid return the whole list: with three lines said and n = 5,
    // all three come back.
    return said.mid(said.size() - n);
}

QString MascotTest::lastPopup() const { return popups->records().empty() ? QString() : popups->records().back().menu; }
