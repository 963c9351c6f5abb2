/*
 * Holds one animation's slot pictures and decodes each one lazily through a stored callback.
 * fillOnDemand counts the leading files that are present and stores the decoder. slot decodes on
 * the first ask and caches the result in the mutable vector. trim and trimExcept drop cached
 * pictures that nothing else shares, and clear resets the slots, the count and the decoder
 * together.
 */
#include "core/FrameSet.h"

#include <algorithm>

namespace core {

FrameSet::FrameSet(QStringList files) : files_(std::move(files)), slots_(static_cast<size_t>(files_.size())) {}

bool FrameSet::fillOnDemand(const std::function<bool(const QString& file)>& present,
                            std::function<QPixmap(const QString& file)> decode) {
    clear();
    decode_ = std::move(decode);
    // Files a, b, c with b absent give filled_ 1 and false; c is never asked about.
    while (filled_ < size() && present(files_[filled_]))
        ++filled_;
    return filled_ == size();
}

// With first 0 and last -1 no index is kept, so every slot is a candidate.
void FrameSet::trim() { trimExcept(0, -1); }

void FrameSet::trimExcept(int first, int last) {
    for (int i = 0; i < static_cast<int>(slots_.size()); ++i)
        if ((i < first || i > last) && slots_[static_cast<size_t>(i)].isDetached())
            slots_[static_cast<size_t>(i)] = QPixmap();
}

void FrameSet::clear() {
    std::fill(slots_.begin(), slots_.end(), QPixmap());
    filled_ = 0;
    decode_ = nullptr;
}

int FrameSet::filled() const { return filled_; }

QPixmap FrameSet::slot(int i) const {
    if (i < 0 || i >= filled_) return {};
    QPixmap& p = slots_[static_cast<size_t>(i)];
    // A null decode leaves the slot null, so the next ask decodes again.
    if (p.isNull() && decode_) p = decode_(files_[i]);
    return p;
}

} // namespace core
