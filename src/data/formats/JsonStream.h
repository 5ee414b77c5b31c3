#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace lexmoor {

/// Reads a JSON document value by value without building a tree, for the documents that are too large for one.
class JsonStream {
public:
    virtual ~JsonStream() = default;

    /// False when the document is malformed, or the reader gave up.
    bool Read(std::string_view json);

protected:
    /// In a path: any element of an array.
    static constexpr std::string_view kEach = "";

    /// The value being read lies at this path from the root, such as `{"items", kEach, "name"}`.
    bool IsAt(std::initializer_list<std::string_view> path) const;
    const std::vector<std::string>& Path() const { return path_; }
    void GiveUp() { reading_ = false; }

    virtual void OnObject() {}
    virtual void OnArray() {}
    virtual void OnString(const std::string& /*value*/) {}
    /// Only for whole numbers that fit.
    virtual void OnInt(int /*value*/) {}

private:
    struct Handler;

    std::vector<std::string> path_;
    bool reading_ = true;
};

}  // namespace lexmoor
