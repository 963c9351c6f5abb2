/*
 * Gives the timekeeping tests their starting state and some probes: SetUp leaves the app calm with
 * a set mood and the hourly signal off, chimes and voices count play commands in the recorded
 * sound events, pickOnHer drives a menu pick by a left click, and runFree steps time and reports
 * when matching chat lines appear.
 */
#include "Timekeeping.h"

#include "core/Globals.h"
#include "mascot/ClickRouting.h"

void TimekeepingTest::SetUp() {
    MascotTest::SetUp();
    core::globals(app()).SizukaFrag = 1; // clicks draw no idle topics
    calm();
    mood() = 500;
    // The hourly signal only where a test asks for it.
    V().Osirase.setEnabled(false);
}

int TimekeepingTest::chimes() const {
    int n = 0;
    for (const auto& e : sound->events)
        if (e.player == QStringLiteral("MMControl1") && e.command == QStringLiteral("play")) ++n;
    return n;
}

QStringList TimekeepingTest::voices() const {
    QStringList out;
    for (const auto& e : sound->events)
        if (e.player.startsWith(QStringLiteral("MMControl2(")) && e.command == QStringLiteral("play")) out << e.player;
    return out;
}

void TimekeepingTest::pickOnHer(const QString& menu, const QString& item) {
    calm();
    popups->expect(menu, item);
    mascot::AnimeFrame_MouseDown(app(), mascot::LeftButton);
    EXPECT_EQ(popups->pending(), 0) << menu.toStdString();
}

std::vector<qint64> TimekeepingTest::runFree(qint64 ms, const QString& line) {
    const auto said = [&] {
        qsizetype n = 0;
        for (const QString& entry : chatLines())
            n += entry.section(u'＞', 1, -1).startsWith(line);
        return n;
    };
    std::vector<qint64> at;
    qsizetype before = said();
    for (qint64 t = 100; t <= ms; t += 100) {
        calm();
        advance(100);
        const qsizetype now = said();
        // Several new lines in one step each get that step's time; two lines that appear during
        // the step ending at 300 ms give 300 twice.
        for (; before < now; ++before)
            at.push_back(t);
    }
    return at;
}
