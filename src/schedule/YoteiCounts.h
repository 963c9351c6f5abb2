#pragma once

#include "core/Value.h"

namespace platform {
class App;
}

namespace schedule {

// How many of today's and tomorrow's eleven schedule slots are filled.
struct YoteiCounts {
    core::Value KyouYoteiCount; // a number, or nothing before the first count
    qint16 AsuYoteiCount = 0;
};
YoteiCounts& yoteiCounts(platform::App& app);

// Reloads the week's schedule and counts today's and tomorrow's filled slots.
void CountKyouAsuYotei(platform::App& app);

} // namespace schedule
