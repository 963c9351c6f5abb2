#pragma once

#include <QStringView>

#include <cstdint>
#include <vector>

namespace chatbot {

// Finds, in a text, the highest value among the keys that occur in it, at a cost that follows
// the text alone: one step a character, however many and however long the keys are. The keys
// form a trie with a fallback link on every node (the longest proper suffix that is also a
// node), so a failed step never goes back in the text.
class KeyFinder {
public:
    struct Key {
        QStringView text; // not empty
        int value;
    };
    KeyFinder() = default;
    // The views need to live only while the finder is built.
    explicit KeyFinder(std::vector<Key> keys);

    // The highest value of a key that occurs in the text; -1 for none.
    int find(QStringView text) const;

private:
    std::uint32_t child(std::uint32_t node, char16_t c) const;

    // Nodes in breadth-first order, the root first, so that the children of a node follow
    // those of the node before it: node n's children are firstChild_[n] .. firstChild_[n + 1],
    // sorted by their label.
    std::vector<char16_t> label_;
    std::vector<std::uint32_t> firstChild_;
    std::vector<std::uint32_t> fallback_;
    // The highest value of a key that ends at the node, itself or along its fallbacks.
    std::vector<int> best_;
};

} // namespace chatbot
