/*
 * Looks up the icon the desktop theme gives a file. A one-time setup adds each generic data
 * folder's icons directory to Qt's theme search paths and names a fallback theme. Each lookup then
 * tries the MIME type's icon, then its generic icon, then the folder icon for a directory, and
 * keeps the first that renders.
 */
#include "platform/FileIcons.h"

#include <QFileInfo>
#include <QIcon>
#include <QMimeDatabase>
#include <QPainter>
#include <QStandardPaths>

namespace platform {
namespace {

constexpr char16_t FallbackTheme[] = u"Adwaita";

void ensureTheme() {
    // The static local runs the lambda once per process; later calls only read the flag.
    static const bool done = [] {
        // Without a desktop's platform theme Qt looks in its own resources only.
        QStringList paths = QIcon::themeSearchPaths();
        for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
            if (!paths.contains(data + QStringLiteral("/icons"))) paths << data + QStringLiteral("/icons");
        QIcon::setThemeSearchPaths(paths);
        // An unnamed theme or the bare hicolor base is replaced; any other theme already named is
        // kept.
        if (QIcon::themeName().isEmpty() || QIcon::themeName() == u"hicolor")
            QIcon::setThemeName(QString::fromUtf16(FallbackTheme));
        QIcon::setFallbackThemeName(QString::fromUtf16(FallbackTheme));
        return true;
    }();
    (void)done;
}

} // namespace

QImage themeFileIcon(const QString& path, int size) {
    ensureTheme();
    const QFileInfo info(path);
    if (!info.exists()) return {};
    const QMimeType mime = QMimeDatabase().mimeTypeForFile(info);
    QStringList names{mime.iconName(), mime.genericIconName()};
    if (info.isDir()) names << QStringLiteral("folder");
    for (const QString& name : names) {
        if (name.isEmpty() || !QIcon::hasThemeIcon(name)) continue;
        const QPixmap pixmap = QIcon::fromTheme(name).pixmap(size, size);
        if (pixmap.isNull()) continue;
        QImage image(size, size, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter p(&image);
        // A pixmap smaller than requested is centred: a 16-pixel icon in a 24-pixel image lands at
        // (4, 4).
        p.drawPixmap((size - pixmap.width()) / 2, (size - pixmap.height()) / 2, pixmap);
        return image;
    }
    return {};
}

} // namespace platform
