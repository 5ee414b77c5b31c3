#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lexmoor {

class Random;

/// The rows in which the cards of a Link level stand. Entry k of a side is the slot of that side's card k; slot 0 is
/// the lowest row. It is kept as "2;0;1;1;2;0": the left slots, then the right ones.
struct LinkOrder {
    std::vector<int> left;
    std::vector<int> right;

    /// Each side is a new permutation of the `count` slots.
    static LinkOrder Draw(int count, Random& random);
    /// None unless both sides are permutations of the `count` slots, so a text that belongs to another level, or to
    /// no level, is never laid out.
    static std::optional<LinkOrder> Read(std::string_view text, int count);
    std::string Write() const;

    /// Keeps the cards of found pairs where `old` had them: a card that drew the slot of a found card takes the slot
    /// that the found card drew.
    void KeepSlots(const LinkOrder& old, const std::vector<bool>& leftFound, const std::vector<bool>& rightFound);

    bool operator==(const LinkOrder&) const = default;
};

}  // namespace lexmoor
