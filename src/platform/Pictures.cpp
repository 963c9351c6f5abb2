#include "platform/Pictures.h"

#include "platform/DataFile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>

namespace platform {

QPixmap loadPicture(const QString& path) {
    // Through the one reader: a FIFO or a device named as a picture gives no picture at once.
    QByteArray bytes;
    if (readFile(path, PictureLimit, bytes) != ReadStatus::Read) return QPixmap();
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

bool savePicture(const QPixmap& picture, const QString& path) {
    if (picture.isNull()) return false;
    QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    if (!QImageWriter::supportedImageFormats().contains(format)) format = QByteArrayLiteral("bmp");
    // Encoded first, then written as every file is: checked to the sync before the rename.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return false;
    QImageWriter writer(&buffer, format);
    if (!writer.write(picture.toImage())) return false;
    return writeFile(path, bytes);
}

} // namespace platform
