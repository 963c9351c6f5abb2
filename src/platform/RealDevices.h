#pragma once

#include "platform/App.h"

namespace platform {

// The devices of the running program, with its folder as given (a trailing '/' is added).
Devices realDevices(const QString& programFolder);

} // namespace platform
