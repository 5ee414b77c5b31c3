/*
 * Keeps typed values in a sorted map and reports changes to subclasses. Writes and deletions alter
 * the map first and call `OnChanged` afterwards, so an override that looks the key up sees the new
 * state. Writing an equal value reports nothing.
 */
#include "platform/Preferences.h"

#include <utility>

namespace lexmoor {
namespace {

template <class T>
const T* Find(const Preferences::Values& values, std::string_view key) {
    const auto entry = values.find(key);
    // Types are not converted: an int 3 read through `GetFloat` gives the fallback.
    return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
}

}  // namespace

bool Preferences::HasKey(std::string_view key) const { return values_.contains(key); }

int Preferences::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(values_, key);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const float* value = Find<float>(values_, key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(values_, key);
    return value ? *value : std::string(fallback);
}

void Preferences::DeleteKey(std::string_view key) {
    const auto entry = values_.find(key);
    if (entry == values_.end()) return;
    const auto removed = values_.extract(entry);  // `key` may be a view of the stored one.
    OnChanged(removed.key());
}

void Preferences::DeleteAll() {
    // The map is emptied before the first report, and the old entries live until the loop ends, so
    // the keys stay valid even if an override writes to the store.
    for (const auto& [key, value] : std::exchange(values_, {})) OnChanged(key);
}

void Preferences::Set(std::string_view key, Value value) {
    const auto entry = values_.find(key);
    // Type counts in the comparison, so replacing the int 1 with the float 1 is a change.
    if (entry == values_.end()) {
        values_.emplace(key, std::move(value));
    } else if (entry->second != value) {
        entry->second = std::move(value);
    } else {
        return;
    }
    OnChanged(key);
}

}  // namespace lexmoor
