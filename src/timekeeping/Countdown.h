#pragma once

#include "stage/ReplyTurn.h"

#include <QtGlobal>

#include <span>

namespace platform {
class App;
}

namespace timekeeping {

// The countdown ("みるねちゃんタイマー"): the user asks for it through the request item or the
// tool bar's countdown button and picks one of eight lengths (reply turns, rows in
// CountdownTable). MiruneTaima counts the seconds and keeps the button's tool-tip; once the
// time is up Zikandesu announces it while the repeat budget Yobidasukaisuu lasts.
std::span<const stage::ReplyItem> countdownItems();

// The length items: minutes, and what she says when she is too busy to answer (the countdown
// runs all the same).
struct CountdownLength {
    const char16_t* item;
    qint16 minutes;
    const char16_t* busyLine;
};
std::span<const CountdownLength> countdownLengths();

// "呼ばない" when she is too busy to answer.
extern const char16_t* const CountdownOffNotice;
// The announcements, free and found reading: "%1" is the minutes chosen.
extern const char16_t* const CountdownAnnouncementLine;
extern const char16_t* const CountdownReadingAnnouncementLine;

// The hooks of those turns.
void startCountdown(stage::Turn& t);   // free: the count starts
void countdownChosen(stage::Turn& t);  // free or busy: the busy notice, the count, the button
void countdownStopped(stage::Turn& t); // "呼ばない": free or busy, nothing counts or announces

void MiruneTaima_Timer(platform::App& app);
void Zikandesu_Timer(platform::App& app);
// The count would change nothing: the time is up, announcing, budget left, tool-tip shown.
bool countdownAtRest(platform::App& app);

} // namespace timekeeping
