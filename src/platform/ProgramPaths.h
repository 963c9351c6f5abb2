#pragma once

#include <QString>

namespace platform {

// A path as a data file or a caller gives it: '\' is taken as a separator, as the program's old
// data files write them, and a relative path is taken in `folder` (the program folder), never
// in whatever folder the process happens to run in. An empty path stays empty.
QString resolvePath(const QString& folder, const QString& path);

} // namespace platform
