#include "Timekeeping.h"

int TimekeepingTest::chimes() const {
    int n = 0;
    for (const auto& e : sound->events)
        if (e.player == QStringLiteral("MMControl1") && e.command == QStringLiteral("play")) ++n;
    return n;
}
