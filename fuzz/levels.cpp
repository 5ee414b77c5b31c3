// The level files of each mode, the Cross documents and star words, and the chapters that the levels fill. The first
// byte chooses the mode; the text after a form feed is the star words.

#include "Fuzzer.h"
#include "data/formats/ChapterFormat.h"
#include "data/formats/CrossFormat.h"
#include "data/formats/LevelFormats.h"

LEXMOOR_FUZZER(levels) {
    using namespace lexmoor;
    if (size == 0) return 0;
    const Mode mode = kAllModes[data[0] % kAllModes.size()];
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const size_t split = rest.find('\f');
    const std::string_view levels = rest.substr(0, split);
    const std::string_view starWords = split == rest.npos ? std::string_view() : rest.substr(split + 1);

    const std::vector<LevelRef> parsed = ParseLevels(mode, levels, starWords);
    (void)ParseChapters(levels, static_cast<int>(parsed.size()));
    (void)ParseCrossDocument(levels);
    return 0;
}
