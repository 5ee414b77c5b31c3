/*
 * Collects the keys and texts of a flat JSON object from the callbacks of a stream reader.
 */
#include "data/formats/TextsFormat.h"

#include "data/formats/JsonStream.h"

namespace lexmoor {
namespace {

struct TextsReader : JsonStream {
    TextEntries entries;
    bool isObject = false;

    void OnObject() override {
        // The first object sets the flag; another one, such as a nested object, finds it already
        // set and ends the read.
        if (std::exchange(isObject, true)) GiveUp();
    }
    void OnArray() override { GiveUp(); }
    void OnInt(int value) override { OnString(std::to_string(value)); }
    void OnString(const std::string& value) override {
        if (isObject) entries.emplace_back(Path().back(), value);
    }
};

}  // namespace

std::optional<TextEntries> ParseTexts(std::string_view json) {
    TextsReader reader;
    if (!reader.Read(json) || !reader.isObject) return std::nullopt;
    return std::move(reader.entries);
}

}  // namespace lexmoor
