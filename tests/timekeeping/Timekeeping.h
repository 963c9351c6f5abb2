#pragma once

#include "Mascot.h"

#include <QDateTime>

// A started program, her standing still, on a day whose time each test sets.
class TimekeepingTest : public MascotTest {
protected:
    // Tuesday 5 March 2024.
    static QDate day() { return {2024, 3, 5}; }
    // The wall clock reads `t` on that day; the timers keep their beat.
    void setTime(const QTime& t) { clock->setNow(QDateTime(day(), t)); }
    // How often the chime player was told to play.
    int chimes() const;
};
