#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace lexmoor::pack {

/// Chance that gives the same levels with every compiler, which the standard distributions and shuffle do not promise.
class Dice {
public:
    explicit Dice(std::string_view seed) {
        for (const unsigned char byte : seed) state_ = Next() + byte;
    }

    /// From 0 to `count` - 1.
    int Below(std::size_t count) { return static_cast<int>(Next() % count); }
    /// From `low` to `high`, both included.
    int Between(int low, int high) { return low + Below(high - low + 1); }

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
    /// SplitMix64.
    std::uint64_t Next() {
        std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31);
    }

    std::uint64_t state_ = 0;
};

}  // namespace lexmoor::pack
