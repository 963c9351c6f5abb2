#pragma once

#include <QImage>
#include <QString>

namespace platform {

// The icon the desktop shows for a file or folder: its MIME type's icon from the icon theme,
// drawn size x size on a clear ground; a null image when the theme has none. Under a bare window
// manager no theme is named, and the fallback theme installed with the program stands in.
QImage themeFileIcon(const QString& path, int size);

} // namespace platform
