/*
 * Turns the command line into an Options value and runs a program with it. CommandLine binds
 * options to handlers, which check the text while the parser runs and store the result, except
 * that --set pairs wait in a list. ParseOptions applies those pairs last, after the settings file.
 * Bad input surfaces as UsageError, which RunProgram turns into a message and an exit status.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <csignal>
#include <cstdio>
#include <filesystem>

#include "app/SettingsTable.h"
#include "platform/Format.h"
#include "platform/headless/SimulatedClock.h"

namespace lexmoor {
namespace {

constexpr int kLeastSide = 64;
constexpr int kGreatestSide = 8192;
constexpr int kUsageStatus = 2;

const char* NameOf(Program program) { return program == Program::Game ? "lexmoor" : "lexmoor-drive"; }

// An unreadable side counts as 0 and so fails the lower bound. A text without an x has one part
// that is both front and back: 800 would read as 800 by 800, and only the count of parts refuses
// it.
Vec2 ParseSize(const std::string& text) {
    const std::vector<std::string> sides = Split(text, 'x');
    const int width = ParseInt(sides.front()).value_or(0), height = ParseInt(sides.back()).value_or(0);
    if (sides.size() == 2 && std::min(width, height) >= kLeastSide && std::max(width, height) <= kGreatestSide) {
        return {width, height};
    }
    throw UsageError(Format("--size {0}: expected WxH, each from {1} to {2}", text, kLeastSide, kGreatestSide));
}

std::pair<std::string, std::string> ParseAssignment(const char* option, const std::string& text) {
    // Only the first equals sign divides, so a=b=c gives a and b=c. An empty value, as in a=, is
    // let through, but an empty name is not.
    const size_t equals = text.find('=');
    if (equals == 0 || equals == text.npos) throw UsageError(Format("{0} {1}: expected NAME=VALUE", option, text));
    return {text.substr(0, equals), text.substr(equals + 1)};
}

void AddPref(Options& options, const std::string& text) {
    const auto [key, value] = ParseAssignment("--pref", text);
    const std::optional<int> number = ParseInt(value);
    if (!number) throw UsageError(Format("--pref {0}: the value must be a whole number", text));
    options.prefs[key] = *number;
}

uint64_t ParseSeed(const std::string& text) {
    uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    // from_chars stops at the first character that is not a digit, so end must have reached the
    // text's closing null: 12x leaves it at x and is refused. A number too large for 64 bits comes
    // back as an error.
    if (error != std::errc() || *end) throw UsageError(Format("--seed {0}: expected a whole number, 0 or more", text));
    return seed;
}

LocalTime ParseNow(const std::string& text) {
    if (const std::optional<LocalTime> now = ParseLocalTime(text)) return *now;
    throw UsageError(Format("--now {0}: expected a local time such as 2026-03-14T09:00:00", text));
}

/// The options, and where their values go.
class CommandLine {
public:
    explicit CommandLine(Program program) : parser_("Lexmoor, a calm word-puzzle game.", NameOf(program)) {
        parser_.set_version_flag("--version", Format("{0} {1}", NameOf(program), LEXMOOR_VERSION));
        parser_.footer("Settings: " + Join(SettingNames(), ", "));
        AddCommonOptions();
        if (program == Program::Driver) AddDriverOptions();
    }

    /// False when there is nothing left to do.
    bool Parse(std::vector<std::string> arguments) {
        std::ranges::reverse(arguments);  // The parser takes them from the back.
        try {
            parser_.parse(arguments);
            return true;
        } catch (const CLI::Success& request) {
            // Help and version requests arrive as Success, which is itself a ParseError, so it has
            // to be caught first or they would end as usage errors.
            parser_.exit(request);
            return false;
        } catch (const CLI::ParseError& error) {
            throw UsageError(error.what());
        }
    }

    Options options;
    std::vector<std::pair<std::string, std::string>> settings;

private:
    using Value = const std::string&;

    // The parser's own callback accepts everything; the work is done by take, once for each value.
    // With take_all an option may be repeated and its values arrive in order, so the last --size
    // wins while --set pairs add up.
    CLI::Option* Add(const char* name, const char* form, const char* meaning, std::function<void(Value)> take) {
        return parser_
            .add_option(
                name, [](const CLI::results_t&) { return true; }, meaning)
            ->type_name(form)
            ->take_all()
            ->each(take);
    }

    void AddCommonOptions() {
        Add("--data-dir", "DIR", "The private data folder", [this](Value folder) {
            // ExistingFile answers with an empty text when the path is a file, and that is what
            // gets refused. A folder that does not exist yet passes, unlike for --resources.
            if (folder.empty() || CLI::ExistingFile(folder).empty())
                throw UsageError(Format("--data-dir {0}: not a folder", folder));
            options.dataFolder = folder;
        });
        Add("--resources", "DIR", "Other packaged resources", [this](Value folder) {
            if (!std::filesystem::is_directory(folder))
                throw UsageError(Format("--resources {0}: not a folder", folder));
            options.resourcesFolder = folder;
        });
        Add("--size", "WxH", "The screen in pixels", [this](Value size) { options.size = ParseSize(size); });
        Add("--set", "NAME=VALUE", "A setting",
            [this](Value text) { settings.push_back(ParseAssignment("--set", text)); });
        Add("--pref", "KEY=INT", "Writes a preference before the game starts",
            [this](Value text) { AddPref(options, text); });
    }

    void AddDriverOptions() {
        Add("--seed", "N", "Of all that is left to chance", [this](Value seed) { options.seed = ParseSeed(seed); });
        Add("--now", "TIME", "The local time, as in 2026-03-14T09:00:00",
            [this](Value time) { options.now = ParseNow(time); });
        Add("--system-language", "CODE", "The device's language",
            [this](Value code) { options.systemLanguage = code; });
    }

    CLI::App parser_;
};

}  // namespace

std::optional<Options> ParseOptions(Program program, std::vector<std::string> arguments) {
    CommandLine line(program);
    if (!line.Parse(std::move(arguments))) return std::nullopt;
    if (program == Program::Game) ApplySettingsFile(line.options.settings, SettingsFile());
    // A later value replaces an earlier one: with ads set to none in the file, --set
    // ads=placeholder leaves placeholder.
    for (const auto& [name, value] : line.settings) ApplySetting(line.options.settings, name, value);
    return line.options;
}

int RunProgram(Program program, int argc, char** argv, const std::function<void(const Options&)>& run) {
    // A closed pipe or a file that may not grow is a failed write, not the end of the game.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        if (const std::optional<Options> options = ParseOptions(program, {argv + 1, argv + argc})) run(*options);
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s: %s\n", NameOf(program), failure.what());
        // The type decides and not the place, so a UsageError thrown from run also exits with 2.
        return dynamic_cast<const UsageError*>(&failure) ? kUsageStatus : EXIT_FAILURE;
    }
}

}  // namespace lexmoor
