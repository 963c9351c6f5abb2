#include "chatbot/KeyFinder.h"

#include <algorithm>
#include <string_view>

namespace chatbot {
namespace {

constexpr std::uint32_t Root = 0;
constexpr std::uint32_t None = 0xFFFFFFFFu;

// The keys that share the node's prefix: a range of the sorted keys.
struct Range {
    std::uint32_t node;
    std::size_t from, to;
};

} // namespace

KeyFinder::KeyFinder(std::vector<Key> keys) {
    // Sorted, the keys under one node are a range, the ones that end there first and the rest
    // grouped by their next character; so the trie is laid out level by level with no map.
    // By code unit, as the trie steps: a code point order would part the runs of a surrogate.
    const auto units = [](QStringView s) { return std::u16string_view(s.utf16(), static_cast<std::size_t>(s.size())); };
    std::sort(keys.begin(), keys.end(), [&](const Key& a, const Key& b) { return units(a.text) < units(b.text); });
    // A node a character of a key at most: room that is never written takes no memory, and
    // growing would copy.
    std::size_t nodes = 1;
    for (const Key& k : keys)
        nodes += static_cast<std::size_t>(k.text.size());
    label_.reserve(nodes);
    best_.reserve(nodes);
    firstChild_.reserve(nodes + 1);
    label_.push_back(0);
    best_.push_back(-1);
    std::vector<Range> level{{Root, 0, keys.size()}}, next;
    for (qsizetype depth = 0; !level.empty(); ++depth) {
        next.clear();
        for (const Range& r : level) {
            std::size_t at = r.from;
            for (; at < r.to && keys[at].text.size() == depth; ++at)
                best_[r.node] = std::max(best_[r.node], keys[at].value);
            firstChild_.push_back(static_cast<std::uint32_t>(label_.size()));
            while (at < r.to) {
                const char16_t c = keys[at].text[depth].unicode();
                std::size_t end = at + 1;
                while (end < r.to && keys[end].text[depth].unicode() == c)
                    ++end;
                next.push_back({static_cast<std::uint32_t>(label_.size()), at, end});
                label_.push_back(c);
                best_.push_back(-1);
                at = end;
            }
        }
        std::swap(level, next);
    }
    firstChild_.push_back(static_cast<std::uint32_t>(label_.size()));

    // A node's fallback is shallower, so it is settled before the node in this order.
    fallback_.assign(label_.size(), Root);
    for (std::uint32_t node = 0; node < label_.size(); ++node)
        for (std::uint32_t c = firstChild_[node]; c < firstChild_[node + 1]; ++c) {
            if (node != Root) {
                std::uint32_t f = fallback_[node];
                std::uint32_t to = child(f, label_[c]);
                while (to == None && f != Root) {
                    f = fallback_[f];
                    to = child(f, label_[c]);
                }
                fallback_[c] = to == None ? Root : to;
            }
            best_[c] = std::max(best_[c], best_[fallback_[c]]);
        }
}

std::uint32_t KeyFinder::child(std::uint32_t node, char16_t c) const {
    const auto first = label_.begin() + firstChild_[node];
    const auto last = label_.begin() + firstChild_[node + 1];
    const auto it = std::lower_bound(first, last, c);
    return it != last && *it == c ? static_cast<std::uint32_t>(it - label_.begin()) : None;
}

int KeyFinder::find(QStringView text) const {
    if (firstChild_.empty()) return -1;
    int best = -1;
    std::uint32_t node = Root;
    for (const QChar ch : text) {
        std::uint32_t to = child(node, ch.unicode());
        while (to == None && node != Root) {
            node = fallback_[node];
            to = child(node, ch.unicode());
        }
        node = to == None ? Root : to;
        best = std::max(best, best_[node]);
    }
    return best;
}

} // namespace chatbot
