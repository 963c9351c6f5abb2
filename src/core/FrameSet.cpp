#include "core/FrameSet.h"

#include "platform/Pictures.h"

#include <algorithm>

namespace core {

FrameSet::FrameSet(QStringList files) : files_(std::move(files)), slots_(static_cast<size_t>(files_.size())) {}

bool FrameSet::fill(const QString& folder) {
    return fill([&folder](const QString& file) { return platform::loadPicture(folder + file); });
}

bool FrameSet::fill(const std::function<QPixmap(const QString& file)>& read) {
    for (int i = 0; i < size(); ++i) {
        QPixmap p = read(files_[i]);
        if (p.isNull()) {
            std::fill(slots_.begin() + i, slots_.end(), QPixmap());
            return false;
        }
        slots_[static_cast<size_t>(i)] = std::move(p);
    }
    return true;
}

void FrameSet::clear() { std::fill(slots_.begin(), slots_.end(), QPixmap()); }

int FrameSet::filled() const {
    return static_cast<int>(std::count_if(slots_.begin(), slots_.end(), [](const QPixmap& p) { return !p.isNull(); }));
}

QPixmap FrameSet::slot(int i) const {
    if (i < 0 || i >= size()) return {};
    return slots_[static_cast<size_t>(i)];
}

} // namespace core
