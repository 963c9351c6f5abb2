/*
 * Builds the program folder's path with one trailing '/', so file names append directly.
 */
#include "core/AppFolder.h"

#include "platform/App.h"

namespace core {

QString withTrailingSeparator(const QString& folder) { return folder.endsWith(u'/') ? folder : folder + u'/'; }

QString appFolderPath(const platform::App& app) { return withTrailingSeparator(app.programFolder()); }

} // namespace core
