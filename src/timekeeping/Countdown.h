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

// The length items and their minutes.
struct CountdownLength {
    const char16_t* item;
    qint16 minutes;
};
std::span<const CountdownLength> countdownLengths();

// What she says when she is too busy to answer (the countdown runs all the same), keyed by
// the minutes of the item; "呼ばない" by NoCountdownNotice.
inline constexpr int NoCountdownNotice = 0;
std::span<const stage::ReplyRow> countdownBusyRows();
// The announcements, free (announcementRows) and found reading: "%1" is the minutes chosen.
std::span<const stage::ReplyRow> countdownAnnouncementRows();
std::span<const stage::ReplyRow> countdownReadingAnnouncementRows();

// The hooks of those turns.
void startCountdown(stage::Turn& t);   // free: the count starts
void countdownChosen(stage::Turn& t);  // free or busy: the busy notice, the count, the button
void countdownStopped(stage::Turn& t); // "呼ばない": free or busy, nothing counts or announces

void MiruneTaima_Timer(platform::App& app);
void Zikandesu_Timer(platform::App& app);
// The count would change nothing: the time is up, announcing, budget left, tool-tip shown.
bool countdownAtRest(platform::App& app);

} // namespace timekeeping
