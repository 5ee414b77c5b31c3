/*
 * Drives the library's event parser and tracks where in the document it stands. The path has one
 * entry for each open object or array: the latest key for an object, an empty string for an array,
 * which is what `kEach` matches. `Handler` keeps the path and hands values to the virtual methods.
 */
#include "data/formats/JsonStream.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

namespace lexmoor {

/// The calls that the JSON library makes. Each answers whether to read on.
struct JsonStream::Handler {
    JsonStream& stream;

    bool null() const { return true; }
    bool boolean(bool) const { return true; }
    bool binary(const auto&) const { return true; }
    bool number_float(double, const std::string&) const { return true; }
    bool number_unsigned(uint64_t value) const { return number_integer(value); }
    bool number_integer(auto value) const {
        // A number outside `int` is dropped without ending the parse, so the reader's field keeps
        // the value it had.
        if (std::in_range<int>(value)) stream.OnInt(static_cast<int>(value));
        return stream.reading_;
    }
    bool string(const std::string& value) const {
        stream.OnString(value);
        return stream.reading_;
    }
    bool key(const std::string& name) const {
        stream.path_.back() = name;
        return true;
    }
    bool start_object(size_t) const {
        // Comes before `Enter`, so the reader sees the path of the object itself, not of its
        // members.
        stream.OnObject();
        return Enter();
    }
    bool start_array(size_t) const {
        stream.OnArray();
        return Enter();
    }
    bool end_object() const { return Leave(); }
    bool end_array() const { return Leave(); }
    bool parse_error(size_t, const std::string&, const std::exception&) const { return false; }

    bool Enter() const {
        stream.path_.emplace_back();
        return stream.reading_;
    }
    bool Leave() const {
        stream.path_.pop_back();
        return true;
    }
};

bool JsonStream::Read(std::string_view json) {
    // The path and `reading_` are not reset, so after a failed read a new reader is needed.
    Handler handler{*this};
    return nlohmann::json::sax_parse(json, &handler);
}

// The sizes are compared first, because this form of `std::equal` does not check the length of its
// second range.
bool JsonStream::IsAt(std::initializer_list<std::string_view> path) const {
    // Paths differ at their ends far more often than at their starts.
    return path.size() == path_.size() && std::equal(path_.rbegin(), path_.rend(), std::rbegin(path));
}

}  // namespace lexmoor
