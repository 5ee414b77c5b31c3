#pragma once

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Random.h"

namespace lexmoor::pack {

/// Chance that gives the same levels with every compiler, which the standard distributions and shuffle do not promise.
class Dice {
public:
    explicit Dice(std::string_view seed) : random_(std::accumulate(seed.begin(), seed.end(), std::uint64_t{}, Mix)) {}

    /// From 0 to `count` - 1.
    int Below(std::size_t count) { return random_.Range(0, static_cast<int>(count)); }
    /// From `low` to `high`, both included.
    int Between(int low, int high) { return random_.Range(low, high + 1); }

    template <class Items>
    void Shuffle(Items& items) {
        for (std::size_t left = items.size(); left > 1; --left) std::swap(items[left - 1], items[Below(left)]);
    }

    /// The indexes below `count`, cheapest first, after adding up to `noise` to each `cost(index)`.
    template <class Cost>
    std::vector<int> Order(std::size_t count, int noise, const Cost& cost) {
        std::vector<std::pair<long, int>> priced;
        for (int index = 0; index < static_cast<int>(count); ++index) {
            const long price = cost(index);
            priced.emplace_back(price + Below(noise + 1), index);
        }
        std::ranges::sort(priced);
        std::vector<int> order;
        for (const auto& [price, index] : priced) order.push_back(index);
        return order;
    }

private:
    static std::uint64_t Mix(std::uint64_t hash, unsigned char byte) { return 131 * hash + byte; }

    Random random_;
};

}  // namespace lexmoor::pack
