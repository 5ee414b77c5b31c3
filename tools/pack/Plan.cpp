/*
 * Decides which resources a language gets and how the text of each is made. PlanJobs builds a
 * Planner, whose Jobs method lists jobs with their input files, their products and one Make method
 * each. Nothing is made while planning: the Make methods run later, when a job turns out to be out
 * of date. They may run side by side in any order, so each loads what it needs from the sources
 * and none reads another job's product. The texts a Make method returns must stand in the order of
 * its job's products.
 */
#include "pack/Plan.h"

#include <fmt/format.h>

#include "pack/Products.h"
#include "pack/levels/BibleLevels.h"
#include "pack/levels/BoardBlockList.h"
#include "pack/levels/CrossLevels.h"
#include "pack/levels/GridLevels.h"
#include "pack/levels/LinkLevels.h"
#include "pack/levels/Masks.h"
#include "pack/levels/PuzzleLevels.h"
#include "pack/levels/PuzzleSources.h"
#include "pack/menus/Chapters.h"
#include "pack/menus/Texts.h"
#include "pack/words/BonusList.h"
#include "pack/words/EnglishKinship.h"
#include "pack/words/Meanings.h"

namespace lexmoor::pack {
namespace {

using Made = std::vector<std::string>;
using std::filesystem::exists;

constexpr std::string_view kWordNet = "wordnet-base/usr/share/wordnet";

/// Besides the themes, the sources of the words that Puzzle and Link ask for.
constexpr const char* kPuzzleFiles[] = {"associations.txt", "analogies.txt", "clues.txt",
                                        "bridges.txt",      "pairs.txt",     "link_first.txt"};

/// One language's jobs. Each `Make` function returns the texts of one job's products.
class Planner {
public:
    Planner(const Folders& folders, const Language& language) : folders_(folders), language_(language) {}

    // Every language gets texts and chapters. The jobs that depend on words need more content, and
    // the shared resources are planned once, along with English.
    std::vector<Job> Jobs() const {
        std::vector<Job> jobs = {
            JobOf("texts", {Own("texts"), English("texts")}, {TextsProduct(language_)}, &Planner::MakeTexts),
            JobOf("chapters", {English("chapters.txt"), Own("chapter_names.txt")},
                  {ChaptersProduct(language_.Code(), language_)}, &Planner::MakeChapters),
        };
        // Either file is enough, because the themes are looked up in the folder of the language
        // that Played() gives, which need not be this one.
        if (exists(Own("themes.txt")) || exists(Own("titles.txt"))) {
            AddWordJobs(jobs);
        } else {
            fmt::print(stderr, "warning: {} has no themes, so it gets no levels\n", language_.Code());
        }
        if (language_.IsEnglish()) AddSharedJobs(jobs);
        return jobs;
    }

private:
    void AddWordJobs(std::vector<Job>& jobs) const {
        // The report is a product without a verify function, so it is written and read back but
        // not examined further.
        jobs.push_back(JobOf("grid", WordInputs({"first_level.txt", "titles.txt"}),
                             {Levels(Mode::Normal), {Named(".reports/{}_variety.txt")}}, &Planner::MakeGrid));

        jobs.push_back(JobOf("blocked", WordInputs(), {BlockedProduct(language_)}, &Planner::MakeBlocked));

        // The order has to match what MakeWords returns: bonus list, spelling report, Connect
        // levels. Without Connect levels the third product is left out, and the third text is then
        // simply not used.
        std::vector<Product> products = {BonusProduct(language_), {Named(".reports/{}_spelling.txt")}};
        if (language_.Levels(Mode::Connect) > 0) products.push_back(Levels(Mode::Connect));
        std::vector<Path> inputs = LexiconInputs({"first_level.txt", "bible.txt"});
        // AskedByContent reads these files for English alone, so only there do they count as
        // inputs. A new source read there belongs in kPuzzleFiles too, or an edit to it would not
        // cause the job to run.
        if (language_.IsEnglish()) {
            for (const char* name : kPuzzleFiles) inputs.push_back(Own(name));
        }
        jobs.push_back(JobOf("words", inputs, products, &Planner::MakeWords));

        // MakeBible takes the folder without asking again whether there is one, so it relies on
        // this condition.
        if (ScriptureFolder(folders_.sources, language_.Code())) {
            jobs.push_back(JobOf("bible", LexiconInputs({"bible.txt"}), {Levels(Mode::Bible)}, &Planner::MakeBible));
        }
    }

    // Planned for English only, so Own and English lead to the same folder here.
    void AddSharedJobs(std::vector<Job>& jobs) const {
        const std::vector<Job> shared = {
            JobOf("config", {ConfigFile()}, {ConfigProduct(), LanguageListProduct()}, &Planner::MakeConfig),
            JobOf("regional_chapters", {Own("chapters.txt")},
                  {ChaptersProduct("en_India_B", language_), ChaptersProduct("en_India_C", language_)},
                  &Planner::MakeRegionalChapters),
            JobOf("masks", {MasksFile()}, {MasksProduct()}, &Planner::MakeMasks),
            JobOf("meanings", WordInputs({"senses.txt"}), {MeaningsProduct()}, &Planner::MakeMeanings),
            JobOf("cross", LexiconInputs(), {Levels(Mode::Cross)}, &Planner::MakeCross),
            JobOf("puzzle", WordInputs({"associations.txt", "analogies.txt", "clues.txt", "bridges.txt"}),
                  {Levels(Mode::Puzzle)}, &Planner::MakePuzzle),
            JobOf("link", WordInputs({"pairs.txt", "link_first.txt"}), {Levels(Mode::Link)}, &Planner::MakeLink),
        };
        jobs.insert(jobs.end(), shared.begin(), shared.end());
    }

    // English is the measure for the others and is returned without a comparison. Any other
    // language must have texts of its own and pass the check against the English ones; otherwise
    // the exception fails this job while the rest go on.
    Made MakeTexts() const {
        const Texts english = Texts::Load(English("texts"));
        if (language_.IsEnglish()) return {english.Document()};
        // A player should never meet English in the middle of their own language.
        if (!exists(Own("texts"))) throw ContentError(fmt::format("{} has no texts", Own("texts").string()));
        const Texts own = Texts::Load(Own("texts"));
        own.CheckAgainst(english, language_.Code());
        return {own.Document()};
    }

    // The chapters themselves come from the English file in every language. Names of the
    // language's own are laid over them if it has any, and without that file the English names
    // stay.
    Made MakeChapters() const {
        const auto chapters = ReadChapters(SourceFile::Read(English("chapters.txt")));
        const Path names = Own("chapter_names.txt");
        return {ChaptersDocument(exists(names) ? Rename(chapters, SourceFile::Read(names)) : chapters)};
    }

    /// Two test groups start among other scenery: by the sea, and in the rainforest.
    Made MakeRegionalChapters() const {
        const auto chapters = ReadChapters(SourceFile::Read(Own("chapters.txt")));
        // The order follows the products: "PALM" goes to en_India_B and "LUSH" to en_India_C.
        return {ChaptersDocument(OpeningOn(chapters, "PALM")), ChaptersDocument(OpeningOn(chapters, "LUSH"))};
    }

    // The first text is the file exactly as it stands; the second is made by code and does not
    // come from that file.
    Made MakeConfig() const { return {toolkit::ReadFile(ConfigFile()), LocalizationConfig()}; }

    Made MakeMasks() const { return {JoinLines(MaskLines(SourceFile::Read(MasksFile())))}; }

    // The first level is read from its own file and handed to the maker along with the themes. The
    // report is drawn from the same levels that are written out, so the two always agree.
    Made MakeGrid() const {
        const WordRules rules = WordRules::Load(folders_, language_);
        const GridLevel first = ReadFirstLevel(SourceFile::Read(Own("first_level.txt")), language_, rules);
        const auto levels =
            MakeGridLevels(first, LoadThemes(folders_, language_, rules), language_.Levels(Mode::Normal));
        std::vector<std::string> lines;
        for (const auto& level : levels) lines.push_back(level.Line());
        return {JoinLines(lines), VarietyReport(levels)};
    }

    /// The bonus list must hold the words on the wheels and every word that a level asks for, so they are made
    /// together.
    Made MakeWords() const {
        const Lexicon lexicon = Lexicon::Load(folders_, language_);
        Dice dice(Named("connect {}"));
        const std::vector<Wheel> wheels = MakeWheels(lexicon.WheelWords(), language_.Levels(Mode::Connect), dice);
        AskedWords asked = AskedByContent(lexicon);
        Words letters;
        for (const Wheel& wheel : wheels) {
            letters.push_back(wheel.letters);
            // The letters were added just before, so their count is the level's number, starting
            // at 1 for the first wheel.
            const std::string where = fmt::format("Connect level {}", letters.size());
            // Only the first wanted words of a wheel are asked for, so the list must have at least
            // that many. The others on the wheel are not added here.
            for (std::size_t at = 0; at < wheel.wanted; ++at) asked.push_back({wheel.words[at], where});
        }
        return {JoinWords(BonusList(lexicon, letters, asked), "\n"), lexicon.SpellingReport(),
                JoinLines(ConnectLines(wheels, dice))};
    }

    /// The words that levels of every mode but Connect draw on, the names in the themes too: each must earn a bonus
    /// wherever a board spells it.
    AskedWords AskedByContent(const Lexicon& lexicon) const {
        // Every entry carries the place it came from, such as "en/themes.txt:12", beside the word.
        // Nothing removes duplicates here, so a word may be listed once for each place that asks
        // for it.
        AskedWords asked;
        const std::string_view played = language_.Played().Code();
        for (const Theme& theme : lexicon.themes) {
            const std::string where = fmt::format("{}/themes.txt:{}", played, theme.line);
            for (const Word& word : theme.words) asked.push_back({word, where});
        }
        // Comes from the language's own folder, while the themes above belong to the language that
        // is played.
        const GridLevel first = ReadFirstLevel(SourceFile::Read(Own("first_level.txt")), language_, lexicon.rules);
        for (const Word& word : first.words) asked.push_back({word, "grid level 1"});

        if (language_.IsEnglish()) {
            const PuzzleSources puzzles = PuzzleSources::Load(folders_, lexicon.rules);
            // Goes through pointers so that the five collections are not copied.
            for (const auto* sets :
                 {&puzzles.themes, &puzzles.associations, &puzzles.analogies, &puzzles.clues, &puzzles.bridges}) {
                for (const RiddleSet& set : *sets) {
                    for (const Riddle& riddle : set.riddles) asked.push_back({riddle.answer, "Puzzle: " + set.title});
                }
            }
            for (const Pair& pair : ReadPairs(SourceFile::Read(Own("pairs.txt")), lexicon.rules)) {
                // Pairs and the words of the first Link level are turned to capitals here, whereas
                // theme words and riddle answers are added just as they were loaded.
                asked.push_back({ToUpper(pair.left), "pairs.txt"});
                asked.push_back({ToUpper(pair.right), "pairs.txt"});
            }
            const std::string first = ReadFirstLinkLevel(SourceFile::Read(Own("link_first.txt")), lexicon.rules);
            for (const std::string_view word : Fields(first, ",;"))
                asked.push_back({ToUpper(ToText(word)), "Link level 1"});
        }
        // Here a missing scripture is no error: the language just adds no verse words.
        if (const auto scripture = ScriptureFolder(folders_.sources, language_.Code())) {
            AddVerseTargets(lexicon, *scripture, asked);
        }
        return asked;
    }

    /// A verse may ask for a gentle word that is not a common one, in any form the speller knows.
    void AddVerseTargets(const Lexicon& lexicon, const Path& scripture, AskedWords& asked) const {
        const VerseGuide guide = VerseGuide::Read(SourceFile::Read(Own("bible.txt")));
        for (const Verse& verse : ReadScripture(scripture)) {
            // Books that the guide does not name are passed over whole, before their verses are
            // split into words.
            if (!guide.books.contains(verse.book)) continue;
            for (const Word& written : WordsOf(verse.text)) {
                const Word word = ToUpper(written);
                // A word must pass all three tests in capitals: the guide's gentle list, the rule
                // for targets and the dictionary. The entry then names its verse, in the form
                // "John 3:16".
                if (guide.gentle.Holds(word) && lexicon.rules.MayBeTarget(word) && lexicon.dictionary.Accepts(word)) {
                    asked.push_back({word, fmt::format("{} {}:{}", verse.book, verse.chapter, verse.number)});
                }
            }
        }
    }
    Made MakeBlocked() const { return {JoinWords(BoardBlockList(folders_, language_), "\n")}; }

    // The block list is worked out again instead of being read from the file of the "blocked" job,
    // because that job may be running at the same time or not at all.
    Made MakeCross() const {
        Dice dice("cross");
        const auto wheels =
            MakeWheels(Lexicon::Load(folders_, language_).WheelWords(), language_.Levels(Mode::Cross), dice);
        return {CrossDocument(wheels, BlockedWords(JoinWords(BoardBlockList(folders_, language_), "\n")), dice)};
    }

    Made MakeMeanings() const {
        const Lexicon lexicon = Lexicon::Load(folders_, language_);
        // A set, so a word found both in the dictionary and in a theme gets one entry, and the
        // words come in sorted order.
        std::set<Word> words(lexicon.dictionary.words.begin(), lexicon.dictionary.words.end());
        for (const Theme& theme : lexicon.themes) words.insert(theme.words.begin(), theme.words.end());
        // Has to follow the loop above, so that blocked words are removed from the themes' share
        // as well.
        std::erase_if(words, [&](const Word& word) { return lexicon.rules.blocked.Holds(word); });
        // The file of senses is optional. WordNet is not among the job's inputs, so a change in it
        // brings a new document only through the destination's edition.
        return {MeaningsDocument(words, lexicon.themes, WordNet(folders_.sources / kWordNet), lexicon.rules.blocked,
                                 MeantSenses::Read(SourceFile::ReadIfPresent(English("senses.txt"))))};
    }

    // Planned only when a scripture folder was found, which is why the result is dereferenced
    // directly.
    Made MakeBible() const {
        const VerseGuide guide = VerseGuide::Read(SourceFile::Read(Own("bible.txt")));
        const auto verses = ReadScripture(*ScriptureFolder(folders_.sources, language_.Code()));
        return {
            JoinLines(BibleLines(verses, guide, Lexicon::Load(folders_, language_), language_.Levels(Mode::Bible)))};
    }

    // Rules and block list are loaded here afresh, as in MakeCross, so this job does not have to
    // wait for another.
    Made MakePuzzle() const {
        const WordRules rules = WordRules::Load(folders_, language_);
        const BlockedWords blocked(JoinWords(BoardBlockList(folders_, language_), "\n"));
        return {JoinLines(PuzzleLines(PuzzleSources::Load(folders_, rules), blocked, language_.Levels(Mode::Puzzle)))};
    }

    // The hand-made first level and the pairs are both read under the lexicon's rules.
    // EnglishKinship takes the lexicon together with WordNet, which is why this job, unlike
    // MakePuzzle, loads both.
    Made MakeLink() const {
        const Lexicon lexicon = Lexicon::Load(folders_, language_);
        const WordNet wordNet(folders_.sources / kWordNet);
        const std::string first = ReadFirstLinkLevel(SourceFile::Read(Own("link_first.txt")), lexicon.rules);
        const std::vector<Pair> pairs = ReadPairs(SourceFile::Read(Own("pairs.txt")), lexicon.rules);
        return {JoinLines(LinkLines(first, pairs, EnglishKinship(lexicon, wordNet), language_.Levels(Mode::Link)))};
    }

    // The job keeps a copy of the planner, because the one in PlanJobs is a temporary that is gone
    // before any job runs; capturing this would leave a dangling pointer. The name, such as
    // "de/grid", also becomes part of the stamp's path, so it must be unique among all jobs.
    Job JobOf(std::string_view name, std::vector<Path> inputs, std::vector<Product> products,
              Made (Planner::*make)() const) const {
        return {fmt::format("{}/{}", language_.Code(), name), std::move(inputs), std::move(products),
                [planner = *this, make] { return (planner.*make)(); }};
    }

    /// The files behind the themes and the word rules, and some of the language's own.
    std::vector<Path> WordInputs(std::initializer_list<std::string_view> own = {}) const {
        // The four common files come from the language that is played, the extra ones from the
        // language itself. Files that do not exist are listed too, so that the job can notice when
        // one is added.
        std::vector<Path> inputs;
        for (const char* name : {"themes.txt", "blocked.txt", "allowed.txt", "unfit.txt"}) {
            inputs.push_back(folders_.Of(language_.Played(), name));
        }
        for (const std::string_view name : own) inputs.push_back(Own(name));
        return inputs;
    }

    // For jobs that load a whole Lexicon, which needs the familiar words besides the rules and
    // themes.
    std::vector<Path> LexiconInputs(std::initializer_list<std::string_view> own = {}) const {
        std::vector<Path> inputs = WordInputs(own);
        inputs.push_back(folders_.Of(language_.Played(), "familiar.txt"));
        return inputs;
    }

    Product Levels(Mode mode) const { return LevelsProduct(mode, language_); }
    // The pattern is a parameter, so fmt can check it only at run time, and a malformed one
    // throws. For a language with the code "de", "connect {}" becomes "connect de".
    std::string Named(std::string_view pattern) const { return fmt::format(fmt::runtime(pattern), language_.Code()); }
    Path Own(std::string_view file) const { return folders_.Of(language_, file); }
    Path English(std::string_view file) const { return folders_.Of(LanguageOf(LanguageType::EN), file); }
    Path ConfigFile() const { return folders_.content / "config/lm_config.json"; }
    Path MasksFile() const { return folders_.content / "masks.txt"; }

    Folders folders_;
    // A reference, and copies of the planner share it, so the language has to outlive every job
    // planned for it. The folders above are copied and carry no such condition.
    const Language& language_;
};

}  // namespace

// The planner lasts only for this call. The jobs returned hold their own copies of it but still
// refer to the caller's language, which must stay alive until they have run.
std::vector<Job> PlanJobs(const Folders& folders, const Language& language) {
    return Planner(folders, language).Jobs();
}

}  // namespace lexmoor::pack
