/*
 * Draws, stores and adjusts the rows of the two card columns. `Draw` makes two independent
 * permutations, `Write` flattens them into one text, and `Read` accepts a text only if it splits
 * back into two permutations. `KeepSlots` then swaps entries of a new draw so that found cards
 * stay put.
 */
#include "panels/link/LinkOrder.h"

#include <algorithm>
#include <numeric>

#include "platform/Random.h"
#include "platform/Text.h"

namespace lexmoor {
namespace {

/// Each number goes in at a place drawn among those that the list has so far.
std::vector<int> DrawSide(int count, Random& random) {
    std::vector<int> slots;
    for (int slot = 0; slot < count; ++slot) {
        slots.insert(slots.begin() + random.Range(0, std::ssize(slots) + 1), slot);
    }
    return slots;
}

bool IsPermutation(const std::vector<int>& slots) {
    std::vector<int> sorted = slots;
    std::ranges::sort(sorted);
    std::vector<int> all(slots.size());
    std::iota(all.begin(), all.end(), 0);
    return sorted == all;
}

// Each found card swaps slots with whichever card drew its old one, so `drawn` stays a
// permutation. With drawn {2,0,1}, old {0,1,2} and only card 0 found, card 1 gives up slot 0 for
// slot 2, which leaves {0,2,1}. Both lists must hold the same slots, or the search has no holder
// to find.
void Keep(std::vector<int>& drawn, const std::vector<int>& old, const std::vector<bool>& found) {
    for (size_t card = 0; card < drawn.size() && card < found.size(); ++card) {
        if (!found[card]) continue;
        const int kept = old.at(card);
        const auto holder = std::ranges::find(drawn, kept);
        *holder = drawn[card];
        drawn[card] = kept;
    }
}

}  // namespace

LinkOrder LinkOrder::Draw(int count, Random& random) {
    LinkOrder order;
    order.left = DrawSide(count, random);
    order.right = DrawSide(count, random);
    return order;
}

std::optional<LinkOrder> LinkOrder::Read(std::string_view text, int count) {
    const std::vector<std::string> pieces = Split(text, ';');
    if (std::ssize(pieces) != 2 * count) return std::nullopt;

    LinkOrder order;
    for (size_t index = 0; index < pieces.size(); ++index) {
        const std::optional<int> slot = ParseInt(pieces[index]);
        if (!slot) return std::nullopt;
        (std::ssize(order.left) < count ? order.left : order.right).push_back(*slot);
    }
    // The piece count alone would let "2;0;0;1;2;0" through, whose left side puts two cards in
    // slot 0.
    if (!IsPermutation(order.left) || !IsPermutation(order.right)) return std::nullopt;
    return order;
}

std::string LinkOrder::Write() const {
    std::string text;
    for (const std::vector<int>* side : {&left, &right}) {
        for (const int slot : *side) text += std::to_string(slot) + ";";
    }
    // The guard matters for an empty order, since popping from an empty string is undefined.
    if (!text.empty()) text.pop_back();
    return text;
}

void LinkOrder::KeepSlots(const LinkOrder& old, const std::vector<bool>& leftFound,
                          const std::vector<bool>& rightFound) {
    Keep(left, old.left, leftFound);
    Keep(right, old.right, rightFound);
}

}  // namespace lexmoor
