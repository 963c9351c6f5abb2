#pragma once

#include <QString>
#include <QtGlobal>

namespace forms {
class VelmorineForm;
}
namespace platform {
class App;
}

namespace timekeeping {

// One tick of an alarm's announcement timer (the call at a chosen time, the countdown). Free,
// she turns to the user with a smile or a word, rings the chime when neither call voice is
// registered, comes back from the tray or the task bar, says one of the two call voices and the
// line; reading, she closes the book and says the reading line, without face or voice. Either
// way the call-up window follows and one repeat is spent. Busy, the tick says nothing and costs
// nothing: the next one tries again.
struct Announcement {
    // The balloon and conversation counters every tick leaves, whether she spoke or not.
    qint16 count = 8, offCount = 9;
    QString freeLine;
    QString readingLine;
    // One repeat of the alarm's budget used.
    void (*spend)(forms::VelmorineForm&) = nullptr;
};

void announceAlarm(platform::App& app, const Announcement& a);

} // namespace timekeeping
