#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "board/layout/LayoutRecord.h"

namespace lexmoor {

/// The packaged list of a language, by its code.
inline std::string BlockedWordsPath(std::string_view code) { return "Data/Blocked/" + std::string(code) + "_blocked"; }

/// The words that no board may spell on a straight line, read in any of the eight directions, unless the line lies
/// inside one of the board's own words.
class BlockedWords {
public:
    /// Shorter runs are any two neighbouring letters, which nobody reads as a word.
    static constexpr int kShortest = 3;

    BlockedWords() = default;
    /// Upper-case words, one a line.
    explicit BlockedWords(std::string_view lines);
    /// None at all: a board may spell anything.
    static const BlockedWords& None();
    /// The current language's, from the packaged resources. None, with a warning, when they hold no list.
    static const BlockedWords& OfLanguage();

    bool empty() const { return words_.empty(); }
    bool Holds(TextView run) const { return words_.contains(Text(run)); }

    /// The letter that a board shows at a cell, or 0 where it shows none (yet), or a barrier.
    using LetterAt = std::function<char16_t(Point)>;
    /// Whether a straight run of cells lies inside one of the board's words, where spelling a blocked word is no fault.
    using InsideWord = std::function<bool(std::span<const Point>)>;

    /// The blocked word that a straight run through `cell` spells, if any.
    std::optional<Text> SpelledThrough(GridSize size, Point cell, const LetterAt& letterAt,
                                       const InsideWord& insideWord) const;
    /// The first blocked word that the finished board spells outside its words, if any.
    std::optional<Text> SpelledOn(const LayoutRecord& record, GridSize size) const;

private:
    std::unordered_set<Text> words_;
    int longest_ = 0;
    /// Bit n is set when some word has n letters.
    uint32_t lengths_ = 0;
};

/// The cells of each word of a board, in the order of its letters; the fillers have none.
std::vector<std::vector<Point>> WordPaths(const LayoutRecord& record);
/// Whether the run of cells lies along one of the paths, either way.
bool InsideAnyPath(std::span<const Point> run, const std::vector<std::vector<Point>>& paths);

}  // namespace lexmoor
