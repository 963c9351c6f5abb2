#pragma once

#include "stage/LineFamily.h"
#include "stage/ReplyTurn.h"

#include <QtGlobal>

#include <span>

namespace platform {
class App;
}

namespace timekeeping {

// The call at a chosen time: the user asks for it through "みるねちゃんコール" or the clock
// picture, picks the morning or the afternoon, the hour and the minute (reply turns, rows in
// CallTable); MiruneCallsuru then watches the clock and starts Zikandesuyo at that minute, whose
// ticks announce it while the repeat budget Yobidasukaisuua lasts.
std::span<const stage::ReplyItem> callItems();

// The minute items: the minute each sets and how her confirmation names it.
struct MinuteChoice {
    const char16_t* item;
    qint16 minute;
    const char16_t* when;
};
std::span<const MinuteChoice> minuteChoices();

// The announcement, free (announcementRows) and found reading: "%1" the call's hour, "%2" its
// minute, in plain digits.
std::span<const stage::ReplyRow> callAnnouncementRows();
std::span<const stage::ReplyRow> callReadingAnnouncementRows();

// The hooks of those turns.
void callTimeLine(stage::Turn& t);   // the time now into the request's line
void hourLine(stage::Turn& t);       // the hour item's hour into its line
void setCallHour(stage::Turn& t);    // the hour item's hour becomes the call's
void minuteLine(stage::Turn& t);     // the call's hour and the minute item's minute into its line
void armCall(stage::Turn& t);        // the minute item's minute becomes the call's; the watch starts
void clearCall(stage::Turn& t);      // "鳴らさない": no call, nothing watches or announces
void earnExperience(stage::Turn& t); // a request to her is worth two points

// The hour an hour item names ("mAM0" .. "mAM11", "mPM0" .. "mPM11"), 0 to 23; -1 for another.
int hourOfItem(const QString& item);

void MiruneCallsuru_Timer(platform::App& app);
void Zikandesuyo_Timer(platform::App& app);
// The watch would change nothing: not the call's minute (or already announcing), budget left.
bool callWatchAtRest(platform::App& app);
// When the minute next changes (monotonic ms).
qint64 nextMinute(platform::App& app);

// The announcements of the call and the countdown, for the lines tool.
stage::LineFamily alarmFamily();

} // namespace timekeeping
