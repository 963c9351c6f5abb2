#include "core/FrameCache.h"

#include "platform/Pictures.h"

#include <QImage>

namespace core {

QPixmap FrameCache::picture(const QString& folder, const QString& file) {
    const QString path = folder + file;
    auto it = packed_.constFind(path);
    if (it == packed_.constEnd()) {
        Packed p;
        p.unpacked = platform::loadPicture(path);
        packed_.insert(path, p);
        return p.unpacked;
    }
    // A picture of its own, as a decoded one would be: two slots of one file stay two pictures.
    if (!it->unpacked.isNull() || it->pixels.isEmpty()) return it->unpacked.copy();
    const QByteArray raw = qUncompress(it->pixels);
    const QImage image(reinterpret_cast<const uchar*>(raw.constData()), it->width, it->height, it->bytesPerLine,
                       QImage::Format_RGB888);
    return QPixmap::fromImage(image);
}

void FrameCache::pack() {
    for (Packed& p : packed_) {
        if (p.unpacked.isNull()) continue;
        const QImage rgb = p.unpacked.toImage().convertToFormat(QImage::Format_RGB888);
        p.width = rgb.width();
        p.height = rgb.height();
        p.bytesPerLine = rgb.bytesPerLine();
        p.pixels = qCompress(rgb.constBits(), static_cast<int>(rgb.sizeInBytes()), 1);
        // The compressor's buffer has room for the whole picture: keep only what it wrote.
        p.pixels.squeeze();
        p.unpacked = QPixmap();
    }
}

void FrameCache::keep(const QString& folder, const QString& file) {
    if (!packed_.contains(folder + file)) picture(folder, file);
}

bool FrameCache::holds(const QString& folder, const QString& file) {
    keep(folder, file);
    const Packed& p = packed_[folder + file];
    return !p.unpacked.isNull() || !p.pixels.isEmpty();
}

qsizetype FrameCache::bytesKept() const {
    qsizetype n = 0;
    for (const Packed& p : packed_)
        n += p.pixels.capacity();
    return n;
}

} // namespace core
