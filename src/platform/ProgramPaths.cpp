/*
 * Turns a path into an absolute, cleaned one.
 */
#include "platform/ProgramPaths.h"

#include <QDir>
#include <QFileInfo>

namespace platform {

QString resolvePath(const QString& folder, const QString& path) {
    if (path.isEmpty()) return path;
    QString p = path;
    // Backslashes become slashes first, so a stored "\data\x" already tests as absolute.
    p.replace(u'\\', u'/');
    if (QFileInfo(p).isAbsolute()) return p;
    return QDir::cleanPath(QDir(folder).absoluteFilePath(p));
}

} // namespace platform
