#pragma once

#include <QPixmap>
#include <QStringList>

#include <functional>
#include <vector>

namespace core {

// A fixed row of picture slots for one animation. Each slot reads its own copy of its
// file, so a slot that repeats an earlier file still holds a picture of its own.
class FrameSet {
public:
    explicit FrameSet(QStringList files);

    // Fills the slots in slot order; a file that is missing or not a picture stops the fill
    // there: that slot and the later ones stay empty. Returns whether every slot was filled.
    // A slot's picture is decoded by `decode` only when the slot is asked for: `present` tells
    // (and may read) whether the file is a picture at all, so the set knows its filled slots at
    // once while holding no picture yet.
    bool fillOnDemand(const std::function<bool(const QString& file)>& present,
                      std::function<QPixmap(const QString& file)> decode);
    // Lets go of the decoded pictures nobody else holds (not on screen, not kept by a caller):
    // the next ask decodes them again.
    void trim();
    // The same, keeping the slots from `first` to `last` decoded as well.
    void trimExcept(int first, int last);
    void clear();

    int size() const { return static_cast<int>(slots_.size()); }
    int filled() const;
    // An empty picture for an empty slot or an index out of range. Asked again while the
    // picture is held (on screen, or not trimmed), the same picture.
    QPixmap slot(int i) const;
    const QStringList& files() const { return files_; }

private:
    QStringList files_;
    // Decoded pictures: only those asked for since the last trim.
    mutable std::vector<QPixmap> slots_;
    int filled_ = 0;
    std::function<QPixmap(const QString& file)> decode_;
};

} // namespace core
