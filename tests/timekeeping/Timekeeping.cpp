#include "Timekeeping.h"

QStringList TimekeepingTest::lastSaid(int n) {
    // A long line goes on in a second entry behind seven wide blanks.
    QStringList said;
    for (const QString& entry : chatLines()) {
        if (!entry.isEmpty() && entry.front().isDigit())
            said << entry.section(u'＞', 1, -1);
        else if (!said.isEmpty())
            said.back() += entry.mid(7);
    }
    return said.mid(said.size() - n);
}

int TimekeepingTest::chimes() const {
    int n = 0;
    for (const auto& e : sound->events)
        if (e.player == QStringLiteral("MMControl1") && e.command == QStringLiteral("play")) ++n;
    return n;
}
