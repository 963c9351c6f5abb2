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

    // Reads every slot from the folder in slot order. A file that is missing or not a
    // picture stops the fill there: that slot and the later ones stay empty.
    // Returns whether every slot was filled.
    bool fill(const QString& folder);
    // The same, each picture taken from `read` (file name -> picture).
    bool fill(const std::function<QPixmap(const QString& file)>& read);
    void clear();

    int size() const { return static_cast<int>(slots_.size()); }
    int filled() const;
    // An empty picture for an empty slot or an index out of range.
    QPixmap slot(int i) const;
    const QStringList& files() const { return files_; }

private:
    QStringList files_;
    std::vector<QPixmap> slots_;
};

} // namespace core
