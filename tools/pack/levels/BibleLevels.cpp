/*
 * Turns Bible verses into numbered level lines. BibleLines has FindPassages modernise the verses,
 * weigh them and sort the survivors by merit; TakeFirstLevel then removes one passage for level 1,
 * and ChooseTargets picks the targets of the later levels. A passage's words have already been
 * checked against one another for sharing a grid, so the later steps only choose among them.
 * VerseGuide::Read supplies the word lists, spellings and books that steer all this, so it has to
 * run first.
 */
#include "pack/levels/BibleLevels.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "pack/core/Dice.h"
#include "pack/levels/BoardFit.h"
#include "pack/levels/LevelHistory.h"
#include "pack/levels/TutorialBoard.h"

namespace lexmoor::pack {
namespace {

// Both limits are inclusive and count UTF-16 units, after any stray quotation marks are stripped
// from the ends.
constexpr std::size_t kShortestPassage = 60;
constexpr std::size_t kLongestPassage = 200;
// Also the dividing line in ChooseTargets: a level that may have at most this many targets prefers
// short words.
constexpr std::size_t kFewestTargets = 4;
constexpr std::string_view kTutorialBoard = "=443 B4C3";

/// The most targets a level has, up to each level.
constexpr std::pair<int, std::size_t> kGrowth[] = {{3, 3}, {10, 4}, {30, 5}, {70, 6}, {150, 7}, {400, 8}};
constexpr std::size_t kMostTargets = 10;

struct Passage {
    std::string title;
    Word text;
    /// The words that could be targets, in reading order.
    Words words;
    // The book's favour, plus 3 for each gentle word, minus 3 or 1 for each unfamiliar one. Favour
    // 5 with two gentle words and one name gives 5 + 6 - 3 = 8.
    int merit;
};

/// A speech that spans verses leaves a lone quotation mark at an end; one that is left inside spoils the verse. So does
/// a question or a cry whose opening mark is in another verse, in a language that opens them.
std::optional<Word> AsSentence(Word text, bool opensMarks) {
    constexpr WordView kQuotes = u"“”‘’ ";
    // A closing single mark doubles as the apostrophe, so it cannot be counted in pairs. It is
    // suspect only at the very end, while an opening single mark is refused anywhere.
    const auto balanced = [&] {
        return std::ranges::count(text, u'“') == std::ranges::count(text, u'”') && text.find(u'‘') == text.npos &&
               !text.ends_with(u'’') && !text.ends_with(u"’”");
    };
    // Stripping happens only when the marks do not pair up, so a verse that is one complete speech
    // keeps its quotes. A text made of nothing but quotes becomes empty here and fails the length
    // test below.
    if (!balanced()) {
        text.erase(0, text.find_first_not_of(kQuotes));
        text.erase(text.find_last_not_of(kQuotes) + 1);
    }
    if (!balanced() || text.size() < kShortestPassage || text.size() > kLongestPassage) return std::nullopt;
    if (opensMarks && (std::ranges::count(text, u'¿') != std::ranges::count(text, u'?') ||
                       std::ranges::count(text, u'¡') != std::ranges::count(text, u'!'))) {
        return std::nullopt;
    }

    const char16_t first = text[text.find_first_not_of(u"“¿¡")];
    const bool whole = IsCapital(first) && EndsSentence(text);
    // A '#' would split the level line that Line builds, and angle brackets would read as tags. A
    // text that still holds a seam is refused too.
    const bool plain = text.find_first_of(u"#<>&()[]*") == text.npos && text.find(kSeam) == text.npos;
    return whole && plain ? std::optional(text) : std::nullopt;
}

/// The verses in today's spelling, with their seams mended.
std::vector<Verse> Modernised(std::vector<Verse> verses, const VerseGuide& guide) {
    // Seams come first, even when there are no spellings to change, so that the lookup below sees
    // mended words.
    MendSeams(verses, guide.clinging);
    if (guide.spellings.empty()) return verses;
    for (Verse& verse : verses) {
        Word& text = verse.text;
        for (auto start = std::ranges::find_if(text, IsLetter); start != text.end();
             start = std::find_if(start, text.end(), IsLetter)) {
            const auto end = std::find_if_not(start, text.end(), IsLetter);
            const Word written(start, end);
            const auto spelling = guide.spellings.find(ToUpper(written));
            if (spelling == guide.spellings.end()) {
                start = end;
                continue;
            }
            // Written as the old word was: in capitals, with a capital or in small letters.
            Word today = spelling->second;
            // With SHEW=SHOW, "shew" becomes "show", "Shew" becomes "Show" and "SHEW" stays in
            // capitals as "SHOW". The second letter tells full capitals from a single capital; a
            // word of one letter counts as the latter.
            if (written.size() == 1 || !IsCapital(written[1])) today = ToLower(today);
            if (IsCapital(written[0])) today[0] = spelling->second[0];
            // replace invalidates the iterators, so the position is kept as an index. The search
            // resumes after the new word, which is therefore never looked up itself.
            const auto at = start - text.begin();
            text.replace(at, written.size(), today);
            start = text.begin() + at + std::ssize(today);
        }
    }
    return verses;
}

/// The game marks a target where it first occurs, in a text that by then holds the other targets' colour tags.
bool FirstOccursWhole(const Word& text, const Word& word) {
    // Searching the lowered text as well refuses a word that occurs earlier with a capital. At
    // position 0, at - 1 wraps round to the largest size, which joins treats as outside the text.
    // A word such as "or" is refused because it lies inside the tag name "Color".
    const std::size_t at = ToLower(text).find(word);
    const auto joins = [&](std::size_t i) { return i < text.size() && (IsLetter(text[i]) || text[i] == u'’'); };
    return at == text.find(word) && !joins(at - 1) && !joins(at + word.size()) &&
           WordView(u"Color").find(word) == WordView::npos;
}

// Returns nothing for a verse that is unfit as a whole: its book is not in the guide, it is no
// complete sentence, it holds a harsh, blocked or fully capitalised word, or it yields too few
// targets.
std::optional<Passage> Weigh(const Verse& verse, bool opensMarks, const VerseGuide& guide, const Lexicon& lexicon) {
    const auto book = guide.books.find(verse.book);
    const std::optional<Word> text = AsSentence(verse.text, opensMarks);
    if (book == guide.books.end() || !text) return std::nullopt;

    Passage passage{fmt::format("{} {}:{}", book->second.title, verse.chapter, verse.number), *text};
    passage.merit = book->second.favour;
    for (const Word& written : WordsOf(*text)) {
        const Word word = ToUpper(written);
        // One-letter words are exempt, since a lone capital such as "I" always equals its
        // upper-case form.
        const bool shouted = written.size() > 1 && written == word;
        if (shouted || guide.harsh.Holds(word) || lexicon.rules.blocked.Holds(word)) return std::nullopt;
        const bool gentle = guide.gentle.Holds(word);
        // REFUGE and HUMILITY are not everyday words, but they are what such a verse is about.
        const bool common = lexicon.common.contains(word) ||
                            (gentle && lexicon.rules.MayBeTarget(word) && lexicon.dictionary.Accepts(word));
        if (gentle) {
            passage.merit += 3;
        } else if (!common && word.size() > kShortestWord && !guide.dull.Holds(word)) {
            // Names and rare words.
            passage.merit -= IsCapital(written[0]) ? 3 : 1;
        }
        // Words are taken in reading order, so of two that cannot share a grid the earlier one
        // stays. This also keeps out repeats. Capitalised words, sentence openings included, are
        // not targets.
        if (common && !IsCapital(written[0]) && !guide.dull.Holds(word) && FirstOccursWhole(*text, written) &&
            CanShareGrid(passage.words, written)) {
            passage.words.push_back(written);
        }
    }
    return passage.words.size() >= kFewestTargets ? std::optional(passage) : std::nullopt;
}

/// Best first. Of verses that say the same, only one.
std::vector<Passage> FindPassages(const std::vector<Verse>& source, const VerseGuide& guide, const Lexicon& lexicon) {
    const std::vector<Verse> verses = Modernised(source, guide);
    // One '¿' anywhere marks the whole source as a language with opening marks, and AsSentence
    // then demands that they pair up in each verse.
    const bool opensMarks =
        std::ranges::any_of(verses, [](const Verse& verse) { return verse.text.find(u'¿') != Word::npos; });
    std::vector<Passage> passages;
    LevelHistory seen;
    for (std::size_t at = 0; at < verses.size(); ++at) {
        const Verse& verse = verses[at];
        const Verse* before = at > 0 ? &verses[at - 1] : nullptr;
        // The verse before ran on without ending its sentence, so this one starts in the middle of
        // it.
        if (before && before->book == verse.book && before->chapter == verse.chapter && !EndsSentence(before->text)) {
            continue;
        }
        const std::optional<Passage> passage = Weigh(verse, opensMarks, guide, lexicon);
        // Repeats are dropped before sorting, so the verse that comes first in the source is kept,
        // not the one with more merit.
        if (!passage || seen.Repeats(passage->words, passage->words.size() * 3 / 2)) continue;
        seen.Add(passage->words);
        passages.push_back(*passage);
    }
    // The stable sort leaves verses of equal merit in source order.
    std::ranges::stable_sort(passages, std::greater(), &Passage::merit);
    return passages;
}

std::string Line(const Passage& passage, const Words& targets) {
    return fmt::format("{}#{}#{}", passage.title, ToUtf8(passage.text), JoinWords(targets, ";"));
}

// Tries ordered triples and takes the first that fits. Ten words mean up to 10 * 9 * 10 = 900
// tries.
std::optional<Words> TutorialTargets(const Words& words) {
    for (const Word& a : words) {
        for (const Word& b : words) {
            for (const Word& c : words) {
                if (a != b && FitsTutorialBoard({a, b, c}, kTutorialBoard)) return Words{a, b, c};
            }
        }
    }
    return std::nullopt;
}

/// Removes the best short passage that fits the tutorial board, and returns its line.
std::string TakeFirstLevel(std::vector<Passage>& passages) {
    constexpr std::size_t kLongestFirstPassage = 110;
    // The passages are sorted already, so the first match is also the best one.
    const auto first = std::ranges::find_if(passages, [](const Passage& passage) {
        return passage.text.size() <= kLongestFirstPassage && TutorialTargets(passage.words);
    });
    if (first == passages.end()) throw ContentError("no verse fits the tutorial board");
    // The search above has shown that targets exist for these words, so the optional can be
    // dereferenced. The line must be built before erase invalidates the iterator.
    const std::string line = Line(*first, *TutorialTargets(first->words));
    passages.erase(first);
    return line;
}

/// Gentle words first, and short ones in early levels; in reading order.
Words ChooseTargets(const Passage& passage, int level, const VerseGuide& guide, Dice& dice) {
    // The first stage whose last level is not yet passed applies: level 4 falls under {10, 4} and
    // gets at most 4 targets. Beyond level 400 no stage matches and kMostTargets holds.
    const auto* stage = std::ranges::find_if(kGrowth, [&](const auto& growth) { return level <= growth.first; });
    const std::size_t most = stage == std::end(kGrowth) ? kMostTargets : stage->second;
    const auto cost = [&](int index) {
        const Word& word = passage.words[index];
        // Lower is better. Up to level 10 a gentle word of five letters costs 15 and another word
        // of four letters costs 6 + 12 = 18; later only gentleness counts.
        return (guide.gentle.Holds(ToUpper(word)) ? 0 : 6) + (most <= kFewestTargets ? 3 * std::ssize(word) : 0);
    };
    std::vector<int> order = dice.Order(passage.words.size(), 5, cost);
    // When the targets crowd the board, the least preferred one is dropped and the rest are tried
    // again. Only the copy is sorted into reading order, because the next resize relies on order
    // still running by preference.
    for (std::size_t count = std::min(most, order.size());; --count) {
        order.resize(count);
        std::vector<int> reading = order;
        std::ranges::sort(reading);
        Words targets;
        for (const int index : reading) targets.push_back(passage.words[index]);
        if (LeavesRoomOnBoard(targets)) return targets;
    }
}

}  // namespace

VerseGuide VerseGuide::Read(SourceFile file) {
    VerseGuide guide;
    const std::map<std::string_view, WordFilter*> lists = {
        {"gentle", &guide.gentle}, {"harsh", &guide.harsh}, {"dull", &guide.dull}, {"clinging", &guide.clinging}};
    for (const auto& line : file.Lines()) {
        const auto halves = file.Cut(line, ':');
        if (!halves) continue;
        const auto [head, rest] = *halves;
        if (lists.contains(head)) {
            lists.at(head)->Add(rest);
        } else if (head == "spelling") {
            for (const std::string_view pair : Fields(rest)) {
                const auto sides = Fields(pair, "=");
                // Fields drops empty pieces, so "OLD==NEW" would also give two sides and needs its
                // own test.
                if (sides.size() != 2 || pair.find("==") != pair.npos) {
                    file.Refuse(line, fmt::format("\"{}\" is not OLD=NEW", pair));
                } else {
                    // Keys are in upper case because Modernised looks words up that way. A later
                    // pair for the same old word replaces the earlier one.
                    guide.spellings[ToUpper(ToText(sides[0]))] = ToUpper(ToText(sides[1]));
                }
            }
        } else if (rest.size() > 2 && rest[0] >= '0' && rest[0] <= '9' && rest[1] == ' ') {
            // The favour is a single digit, and the size test above ensures that a title follows
            // it: "7 Psalm" gives favour 7 and title "Psalm".
            CheckCaption(rest.substr(2), kLongestTitle, file, line);
            guide.books[std::string(head)] = {std::string(rest.substr(2)), rest[0] - '0'};
        } else {
            file.Refuse(
                line,
                "expected \"gentle:\", \"harsh:\", \"dull:\", \"clinging:\", \"spelling:\" or \"Book: FAVOUR Title\"");
        }
    }
    file.Finish();
    return guide;
}

std::vector<std::string> BibleLines(const std::vector<Verse>& verses, const VerseGuide& guide, const Lexicon& lexicon,
                                    int count) {
    std::vector<Passage> passages = FindPassages(verses, guide, lexicon);
    // With at least count passages here, count - 1 remain after the first level is taken, so each
    // index drawn below is valid.
    if (std::ssize(passages) < count) {
        throw ContentError(fmt::format("only {} verses are fit for a level, not {}", passages.size(), count));
    }
    std::vector<std::string> lines = {TakeFirstLevel(passages)};

    // The best loved verses come early, and so do those with few words to find.
    Dice dice("bible");
    // Each target word weighs as much as count / 12 places in the ranking. For 240 levels that is
    // 20: rank 60 with 5 words costs 160, the same as rank 0 with 8. Below 12 levels the division
    // gives 0 and rank alone counts.
    const auto cost = [&](int index) { return index + count / 12 * std::ssize(passages[index].words); };
    for (const int index : dice.Order(count - 1, count / 2, cost)) {
        const int level = static_cast<int>(lines.size()) + 1;
        lines.push_back(Line(passages[index], ChooseTargets(passages[index], level, guide, dice)));
    }
    return lines;
}

}  // namespace lexmoor::pack
