#include "launcher/Apprecation.h"

namespace launcher {

// The registration window comes with the quick-launch applications; until then it is never open.
void UnloadApprecation(platform::App&) {}

} // namespace launcher
