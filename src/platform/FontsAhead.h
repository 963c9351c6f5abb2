#pragma once

#include <future>

namespace platform {

// Reading the desktop's font configuration takes several milliseconds, and the first text the
// program measures would read it on the event loop's thread in the middle of her start. Started
// before the application object is made, a worker reads it meanwhile; Qt's font database, which
// belongs to the event loop's thread, then finds it read. Wait for the future before the first
// text is measured, so the two never read it twice.
std::future<void> readFontConfigAhead();

} // namespace platform
