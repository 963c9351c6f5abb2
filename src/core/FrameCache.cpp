#include "core/FrameCache.h"

#include "platform/Pictures.h"

#include <QImage>

#include <zlib.h>

namespace core {
namespace {

// A frame is packed once and unpacked each time it shows, several times a minute while she
// idles: the packing works harder (level 6) so that the unpacking, which takes time about in
// proportion to the codes it reads, has fewer to read.
constexpr int PackingLevel = 6;
constexpr int RawDeflate = -15; // a bare stream: no header, no checksum to compute

QByteArray deflated(const uchar* bytes, qsizetype size) {
    z_stream s{};
    if (deflateInit2(&s, PackingLevel, Z_DEFLATED, RawDeflate, 8, Z_DEFAULT_STRATEGY) != Z_OK) return {};
    QByteArray out(static_cast<qsizetype>(deflateBound(&s, static_cast<uLong>(size))), Qt::Uninitialized);
    s.next_in = const_cast<Bytef*>(bytes);
    s.avail_in = static_cast<uInt>(size);
    s.next_out = reinterpret_cast<Bytef*>(out.data());
    s.avail_out = static_cast<uInt>(out.size());
    const bool done = deflate(&s, Z_FINISH) == Z_STREAM_END;
    deflateEnd(&s);
    if (!done) return {};
    out.resize(static_cast<qsizetype>(s.total_out));
    // The buffer had room for the worst case: keep only what was written.
    out.squeeze();
    return out;
}

bool inflateInto(const QByteArray& packed, uchar* into, qsizetype size) {
    z_stream s{};
    if (inflateInit2(&s, RawDeflate) != Z_OK) return false;
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.constData()));
    s.avail_in = static_cast<uInt>(packed.size());
    s.next_out = into;
    s.avail_out = static_cast<uInt>(size);
    const bool whole = inflate(&s, Z_FINISH) == Z_STREAM_END && s.total_out == static_cast<uLong>(size);
    inflateEnd(&s);
    return whole;
}

} // namespace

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
    // Unpacked straight into the picture's rows, with no checksum: the bytes never left memory.
    QImage image(it->width, it->height, QImage::Format_RGB888);
    if (image.bytesPerLine() != it->bytesPerLine || !inflateInto(it->pixels, image.bits(), image.sizeInBytes()))
        return QPixmap();
    return QPixmap::fromImage(std::move(image));
}

void FrameCache::pack() {
    for (Packed& p : packed_) {
        if (p.unpacked.isNull()) continue;
        const QImage rgb = p.unpacked.toImage().convertToFormat(QImage::Format_RGB888);
        QByteArray packed = deflated(rgb.constBits(), rgb.sizeInBytes());
        // Kept as read when it cannot be packed: a frame is never lost to its packing.
        if (packed.isEmpty()) continue;
        p.width = rgb.width();
        p.height = rgb.height();
        p.bytesPerLine = rgb.bytesPerLine();
        p.pixels = std::move(packed);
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
