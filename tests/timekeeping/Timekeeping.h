#pragma once

#include "Mascot.h"

#include <QDateTime>

// A started program, her standing still, on a day whose time each test sets; a click on her
// brings up no idle topic of her own, her mood is willing and the hourly signal is off.
class TimekeepingTest : public MascotTest {
protected:
    void SetUp() override;
    // Tuesday 5 March 2024.
    static QDate day() { return {2024, 3, 5}; }
    // The wall clock reads `t` on that day; the timers keep their beat.
    void setTime(const QTime& t) { clock->setNow(QDateTime(day(), t)); }
    // How often the chime player was told to play.
    int chimes() const;
    // The voices played so far, by player ("MMControl2(19)").
    QStringList voices() const;
    // She is free, and the user clicks her and picks `item` from the menu that opens, `menu`.
    void pickOnHer(const QString& menu, const QString& item);
    // Runs time on in steps of 100 ms, with her free at each (no gesture or face of hers keeps
    // the next announcement waiting). Gives the moments (ms from the start) at which a new line
    // starting with `line` came into the chat log.
    std::vector<qint64> runFree(qint64 ms, const QString& line);
};
