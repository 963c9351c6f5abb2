#pragma once

#include "platform/App.h"

namespace platform {

// The devices of the running program, with its folder as given (a trailing '/' is added).
Devices realDevices(const QString& programFolder);
// The folder of the running program's file, with a trailing '/', known before the application
// object is made.
QString executableFolder();

} // namespace platform
