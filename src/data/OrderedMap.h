#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace lexmoor {

/// A map that is walked in the order its keys were added. Look-ups are linear: it is for a level's worth of entries.
/// Adding or erasing invalidates references, as in a vector.
template <class Key, class Value>
class OrderedMap {
public:
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) Add(key, value);
    }

    bool operator==(const OrderedMap&) const = default;

    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }

    auto find(const Key& key) { return std::ranges::find(entries_, key, &value_type::first); }
    auto find(const Key& key) const { return std::ranges::find(entries_, key, &value_type::first); }
    bool contains(const Key& key) const { return find(key) != end(); }
    /// Null when there is no such key.
    Value* Find(const Key& key) { return ValueAt(*this, key); }
    const Value* Find(const Key& key) const { return ValueAt(*this, key); }
    Value& at(const Key& key) { return Required(Find(key)); }
    const Value& at(const Key& key) const { return Required(Find(key)); }
    Value& operator[](const Key& key) {
        Value* found = Find(key);
        return found ? *found : entries_.emplace_back(key, Value()).second;
    }

    /// False, and nothing changes, when the key is there already.
    bool Add(Key key, Value value) {
        if (contains(key)) return false;
        entries_.emplace_back(std::move(key), std::move(value));
        return true;
    }
    bool erase(const Key& key) {
        const auto found = find(key);
        if (found == end()) return false;
        entries_.erase(found);
        return true;
    }

    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        for (const auto& entry : entries_) keys.push_back(entry.first);
        return keys;
    }

private:
    static auto* ValueAt(auto& map, const Key& key) {
        const auto found = map.find(key);
        return found == map.end() ? nullptr : &found->second;
    }
    static auto& Required(auto* value) {
        if (!value) throw std::out_of_range("OrderedMap: no such key");
        return *value;
    }

    std::vector<value_type> entries_;
};

}  // namespace lexmoor
