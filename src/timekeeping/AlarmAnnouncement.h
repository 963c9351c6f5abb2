#pragma once

#include "stage/ReplyTurn.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <span>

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
    // Free: keyed by the draw of her face, the sub by the draw of the call voice
    // (announcementRows). Reading: one row, without face or voice.
    std::span<const stage::ReplyRow> freeRows;
    std::span<const stage::ReplyRow> readingRows;
    // The row's text as she says it: the alarm's figures and the user's name put in.
    QString (*line)(platform::App&, const char16_t* text) = nullptr;
    // One repeat of the alarm's budget used.
    void (*spend)(forms::VelmorineForm&) = nullptr;
};

// The four rows of an announcement said while she is free: key the draw of her face (1 a
// smile, 0 talking), sub the draw of the call voice (0 "忘れないで", 1 "時間です").
constexpr std::array<stage::ReplyRow, 4> announcementRows(const char16_t* line) {
    using forms::Voice;
    using stage::Face;
    return {{{0, 0, Face::Syaberi1, line, Voice::Wasurenai},
             {0, 1, Face::Syaberi1, line, Voice::Zikandesu},
             {1, 0, Face::Nikottosuru, line, Voice::Wasurenai},
             {1, 1, Face::Nikottosuru, line, Voice::Zikandesu}}};
}

void announceAlarm(platform::App& app, const Announcement& a);

} // namespace timekeeping
