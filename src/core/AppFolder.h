#pragma once

#include <QString>

namespace platform {
class App;
}

namespace core {

// The folder with one '/' at its end, added only when it is not there already, so that a file
// name can simply be appended. The root "/" stays "/".
QString withTrailingSeparator(const QString& folder);

// The program folder, where the executable was started from: every data file the program builds
// a name for (settings, voice list, picture and music lists, logs, chime, manual) lives there.
QString appFolderPath(const platform::App& app);

} // namespace core
