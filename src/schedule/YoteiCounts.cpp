#include "schedule/YoteiCounts.h"

#include "platform/App.h"

namespace schedule {

YoteiCounts& yoteiCounts(platform::App& app) { return app.state<YoteiCounts>(); }

// The schedule book brings the week's files and their count with it; until then the counts
// stay as they are.
void CountKyouAsuYotei(platform::App&) {}

} // namespace schedule
