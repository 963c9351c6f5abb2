#pragma once

#include <QString>

namespace program {

// The user's title by the number of starts, for the start-up report.
QString RankTitle(int count);

} // namespace program
