/*
 * Reads the meanings document into a sealed `WordMeanings`, and can be stopped on the way. The
 * entries are collected first and added only when the whole document has been read, so a word may
 * stand after its own meanings in the JSON.
 */
#include "data/formats/MeaningsFormat.h"

#include "data/formats/JsonStream.h"

namespace lexmoor {
namespace {

constexpr std::string_view kEntries = "meaningItems";
constexpr std::string_view kGroups = "PartOfSpeechMeanings";

struct MeaningsReader : JsonStream {
    std::stop_token stop;
    std::vector<std::pair<Text, std::vector<PartOfSpeechMeaningItem>>> entries;

    std::vector<PartOfSpeechMeaningItem>& Groups() { return entries.back().second; }

    void OnObject() override {
        // Asked once for each object rather than for each string. The rest of this call still
        // runs; the parse ends when the handler looks at the flag right after it.
        if (stop.stop_requested()) GiveUp();
        if (IsAt({kEntries, kEach})) entries.emplace_back();
        if (IsAt({kEntries, kEach, kGroups, kEach})) Groups().emplace_back();
    }

    void OnString(const std::string& value) override {
        if (IsAt({kEntries, kEach, "Word"})) {
            entries.back().first = ToText(value);
        } else if (IsAt({kEntries, kEach, kGroups, kEach, "PartOfSpeech"})) {
            Groups().back().PartOfSpeech = value;
        } else if (IsAt({kEntries, kEach, kGroups, kEach, "MeaningList", kEach})) {
            Groups().back().MeaningList.push_back(value);
        }
    }
};

}  // namespace

std::optional<WordMeanings> ParseMeanings(std::string_view json, std::stop_token stop) {
    MeaningsReader reader;
    reader.stop = std::move(stop);
    // A stopped read and a malformed document look the same to the caller, who can tell them apart
    // by the stop token.
    if (!reader.Read(json)) return std::nullopt;

    WordMeanings meanings;
    for (const auto& [word, groups] : reader.entries) meanings.Add(word, groups);
    meanings.Seal();
    return meanings;
}

}  // namespace lexmoor
