// The progress that the store keeps as text: found words, covered letters, line colours and swiped paths. Each is read
// back, and what is read writes back to a text that reads the same.

#include "Fuzzer.h"
#include "data/GameData.h"
#include "matching/lines/SavedLines.h"
#include "panels/hide/HiddenWords.h"

LEXMOOR_FUZZER(saved) {
    using namespace lexmoor;
    const Text text = ToText(std::string_view(reinterpret_cast<const char*>(data), size));

    const std::vector<Text> words = GameData::stringToList(text);
    (void)GameData::arrayToString(words);

    const std::vector<HiddenWord> hidden = ReadHiddenWords(text);
    LEXMOOR_FUZZ_CHECK(ReadHiddenWords(WriteHiddenWords(hidden)) == hidden);
    for (const HiddenWord& word : hidden) LEXMOOR_FUZZ_CHECK(word.covered.size() == word.word.size());

    const OrderedMap<Text, int> colors = ReadWordColors(text);
    LEXMOOR_FUZZ_CHECK(ReadWordColors(WriteWordColors(colors)) == colors);

    const OrderedMap<Text, std::vector<Point>> paths = ReadWordPaths(text);
    Text rewritten;
    for (const auto& [word, path] : paths) rewritten += WriteWordPath(word, path);
    LEXMOOR_FUZZ_CHECK(ReadWordPaths(rewritten) == paths);
    return 0;
}
