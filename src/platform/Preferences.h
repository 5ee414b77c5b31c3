#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/Text.h"

namespace lexmoor {

/// The key-value store of progress and settings. Reads and writes are in memory; `Commit` saves the writes since the
/// last one, all or none. By itself it saves nowhere, which is what tests want.
class Preferences {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    virtual ~Preferences() = default;

    bool HasKey(std::string_view key) const;
    /// A missing key, or one that holds another type, reads as the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    Text GetText(std::string_view key) const { return ToText(GetString(key)); }
    const Values& All() const { return values_; }

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void SetText(std::string_view key, TextView value) { Set(key, ToUtf8(value)); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// The engine calls this at the end of every frame.
    virtual void Commit() {}

protected:
    /// `key` was written with a new value, or deleted.
    virtual void OnChanged(std::string_view /*key*/) {}

    Values values_;

private:
    void Set(std::string_view key, Value value);
};

}  // namespace lexmoor
