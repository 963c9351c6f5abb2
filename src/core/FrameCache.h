#pragma once

#include <QByteArray>
#include <QHash>
#include <QPixmap>
#include <QString>

namespace core {

// Her frames as they were first read, kept compressed: an animation that runs again, or a
// rest pose that many sets share, is decoded from memory instead of read from disk, and the
// whole figure costs a small part of what decoded pictures would.
class FrameCache {
public:
    // The picture in the folder's file, read once; a null pixmap for a missing or unreadable
    // file (which is not tried again either).
    QPixmap picture(const QString& folder, const QString& file);
    // Reads the file into the cache now, unless it is there already.
    void keep(const QString& folder, const QString& file);
    // The same, telling whether the file is a picture.
    bool holds(const QString& folder, const QString& file);
    // Compresses the pictures read since the last call. A picture is kept as read until then,
    // so that her start does not wait for the compressing (the sets that show hold those
    // pictures anyway).
    void pack();

    // The memory the compressed pictures hold.
    qsizetype bytesKept() const;

private:
    struct Packed {
        QByteArray pixels; // RGB888 rows, deflated
        int width = 0;
        int height = 0;
        qsizetype bytesPerLine = 0;
        QPixmap unpacked; // as read, until pack()
    };
    QHash<QString, Packed> packed_;
};

} // namespace core
