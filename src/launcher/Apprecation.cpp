#include "launcher/Apprecation.h"

namespace launcher {

// The registration window comes with the quick-launch applications; until then it is never open.
void unloadApprecation(platform::App&) {}

} // namespace launcher
