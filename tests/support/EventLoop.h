#pragma once

#include <functional>

// Runs the real event loop until `ready` holds, looking every few milliseconds; the limit only
// turns a hang into a failure. For the few tests that talk to a real device (a local server,
// the sound card's stand-in).
bool waitUntil(const std::function<bool()>& ready);
