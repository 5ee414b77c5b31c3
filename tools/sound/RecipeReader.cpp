/*
 * Turns the text of recipe files into clips, one line at a time. A line is split into words and
 * settings, then its first word picks a command, which takes what it knows from the line; whatever
 * is left over is refused. Commands share state that carries on from line to line: the instrument
 * being described, the clip last begun and the length of its beat, so the order of lines matters.
 * The first refusal ends the whole read, with the file's name and line number put before its
 * reason.
 */
#include "sound/RecipeReader.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

namespace lexmoor::sound {
namespace {

constexpr double kLongestSeconds = 600;
// The least attack, release and settle. Synthesis divides by all three, so none may be 0.
constexpr double kShortestSeconds = 0.001;

[[noreturn]] void Refuse(const std::string& reason) { throw std::runtime_error(reason); }

/// Of a name such as "A4" (440 Hz). There are no sharps or flats: the whole game is in C major.
double FrequencyOf(const std::string& pitch) {
    // A letter's position is its semitones above C, with a dot for each black key: C is 0, A is 9.
    constexpr std::string_view kOctave = "C.D.EF.G.A.B";
    if (pitch.size() != 2 || pitch[0] < 'A' || pitch[0] > 'G' || pitch[1] < '0' || pitch[1] > '8') {
        Refuse("'" + pitch + "' is not a note of C major");
    }
    // The octave number changes at C, not at A: C4 gives 0 - 9 + 0 = -9, about 261.6 Hz, and C5
    // gives 0 - 9 + 12 = 3.
    const int semitonesFromA4 = static_cast<int>(kOctave.find(pitch[0])) - 9 + 12 * (pitch[1] - '4');
    return 440 * std::exp2(semitonesFromA4 / 12.0);
}

/// A line taken apart: its plain words, and its "key=number" settings.
class Line {
public:
    explicit Line(const std::string& text) {
        // Drops a comment. Without a '#', find gives npos and substr keeps the whole line.
        std::istringstream tokens(text.substr(0, text.find('#')));
        for (std::string token; tokens >> token;) {
            if (const std::size_t equals = token.find('='); equals != std::string::npos) {
                // A setting given twice keeps its last value.
                settings_[token.substr(0, equals)] = token.substr(equals + 1);
            } else if (token != "|") {
                // A lone "|" is dropped, so it can stand between notes without taking up a step.
                words_.push_back(token);
            }
        }
    }

    bool HasWord() const { return nextWord_ < words_.size(); }

    std::string TakeWord() {
        if (!HasWord()) Refuse("a name is missing");
        return words_[nextWord_++];
    }

    /// Overwrites `value` if the line has the setting.
    void Take(const std::string& key, double& value, double least, double most) {
        // Extracting removes the setting, so ExpectAllTaken finds just those that no command asked
        // for.
        const auto setting = settings_.extract(key);
        if (!setting) return;
        const std::string& text = setting.mapped();
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The number must fill the whole text, so "2x" is refused. Stated as "not within", the
        // range check also refuses NaN, which from_chars can read and which fails every
        // comparison.
        if (error != std::errc() || end != text.data() + text.size() || !(value >= least && value <= most)) {
            Refuse(fmt::format("{} must be a number from {} to {}", key, least, most));
        }
    }

    void ExpectAllTaken() const {
        if (HasWord()) Refuse("unexpected '" + words_[nextWord_] + "'");
        if (!settings_.empty()) Refuse("unknown setting '" + settings_.begin()->first + "'");
    }

private:
    std::vector<std::string> words_;
    std::size_t nextWord_ = 0;
    std::map<std::string, std::string> settings_;
};

class Reader {
public:
    // A blank line has no word and passes. Settings without a command are refused as unknown.
    void Read(Line line) {
        if (line.HasWord()) Obey(line.TakeWord(), line);
        line.ExpectAllTaken();
    }

    const std::vector<Recipe>& recipes() const { return recipes_; }

private:
    void Obey(const std::string& command, Line& line) {
        if (command == "instrument") return BeginInstrument(line);
        if (command == "partial") return AddPartial(line);
        if (command == "clip" || command == "loop") return BeginClip(line, command == "loop");
        if (command == "play") return AddNotes(line);
        Refuse("unknown command '" + command + "'");
    }

    void BeginInstrument(Line& line) {
        const auto [entry, isNew] = instruments_.try_emplace(line.TakeWord());
        if (!isNew) Refuse("there is already an instrument '" + entry->first + "'");
        // A map's entries stay where they are as others are added, so the pointer holds for the
        // partials that follow.
        instrument_ = &entry->second;
        line.Take("attack", instrument_->attack, kShortestSeconds, 10);
        line.Take("release", instrument_->release, kShortestSeconds, 10);
        line.Take("bend", instrument_->bend, -48, 48);
        line.Take("settle", instrument_->settle, kShortestSeconds, 10);
        line.Take("chorus", instrument_->chorus, 0, 50);
    }

    void AddPartial(Line& line) {
        if (!instrument_) Refuse("'partial' belongs under an instrument");
        Partial& partial = instrument_->partials.emplace_back();
        line.Take("ratio", partial.ratio, 0.1, 100);
        line.Take("level", partial.level, 0, 10);
        line.Take("decay", partial.decay, 0, kLongestSeconds);
        line.Take("width", partial.width, 0, 2);
    }

    void BeginClip(Line& line, bool loops) {
        Recipe recipe{.name = line.TakeWord(), .loops = loops};
        if (std::ranges::count(recipes_, recipe.name, &Recipe::name) > 0) {
            Refuse("there is already a clip '" + recipe.name + "'");
        }
        // "length" counts beats, so with neither setting a clip lasts one second.
        double tempo = 60;
        double beats = 1;
        // Take fills only doubles, so the rate passes through one and loses any fraction below.
        double sampleRate = recipe.sampleRate;
        line.Take("tempo", tempo, 20, 300);
        line.Take("length", beats, 0.05, kLongestSeconds);
        line.Take("rate", sampleRate, 8000, 96000);
        line.Take("peak", recipe.peakDb, -60, 0);
        line.Take("reverb", recipe.room.level, 0, 2);
        line.Take("decay", recipe.room.decay, 0.05, 10);

        // Closes the instrument: 'play' is accepted from here on, and 'partial' is refused until
        // another instrument begins.
        instrument_ = nullptr;
        // A tempo of 120 makes a beat 0.5 seconds, so a length of 8 beats gives 4 seconds.
        secondsPerBeat_ = 60 / tempo;
        recipe.seconds = beats * secondsPerBeat_;
        recipe.sampleRate = static_cast<int>(sampleRate);
        recipes_.push_back(recipe);
    }

    void AddNotes(Line& line) {
        // A new instrument closes the clip above it too, so 'play' then has to wait for the next
        // clip.
        if (recipes_.empty() || instrument_) Refuse("'play' belongs under a clip");
        // The first word is the instrument and the rest are chords. The note holds its own copy of
        // the instrument, so the recipes outlive the reader.
        Note note{.instrument = InstrumentNamed(line.TakeWord())};
        double beat = 0;
        double step = 1;
        double hold = 1;
        double swell = 1;
        line.Take("at", beat, 0, kLongestSeconds);
        line.Take("step", step, 0, kLongestSeconds);
        line.Take("hold", hold, 0, kLongestSeconds);
        line.Take("swell", swell, 0, 2);
        line.Take("level", note.level, 0, 10);
        line.Take("pan", note.pan, -1, 1);

        note.hold = hold * secondsPerBeat_;
        // Each word takes one step, and a rest "." moves the beat and the swell on as well. With
        // at=2 step=0.5 swell=0.5, "A4 . C5" plays A4 at beat 2 with level 1, and C5 at beat 3
        // with level 0.25.
        for (; line.HasWord(); beat += step, note.level *= swell) {
            note.start = beat * secondsPerBeat_;
            if (const std::string chord = line.TakeWord(); chord != ".") AddChord(note, chord);
        }
    }

    // Takes the note by value, so the caller's stays as it was. "A4+C5" adds two notes that differ
    // only in frequency.
    void AddChord(Note note, const std::string& chord) {
        // A start exactly at the end is refused too, as no frame is left for it. A note that
        // starts earlier may ring past the end.
        if (note.start >= recipes_.back().seconds) Refuse("'" + chord + "' starts after the clip's end");
        std::istringstream pitches(chord);
        for (std::string pitch; std::getline(pitches, pitch, '+');) {
            note.frequency = FrequencyOf(pitch);
            recipes_.back().notes.push_back(note);
        }
    }

    const Instrument& InstrumentNamed(const std::string& name) const {
        // Checked first because at() would throw std::out_of_range, which is not a
        // std::runtime_error and would miss the handler that adds the file and line.
        if (!instruments_.contains(name)) Refuse("there is no instrument '" + name + "'");
        return instruments_.at(name);
    }

    std::map<std::string, Instrument> instruments_;
    std::vector<Recipe> recipes_;
    Instrument* instrument_ = nullptr;  // The one being described; none under a clip.
    double secondsPerBeat_ = 1;
};

}  // namespace

std::vector<Recipe> ReadRecipes(const std::vector<RecipeFile>& files) {
    Reader reader;
    for (const RecipeFile& file : files) {
        std::istringstream lines(file.text);
        std::string text;
        // Numbers start again at 1 in each file, while the reader's state carries over.
        for (int number = 1; std::getline(lines, text); ++number) {
            try {
                reader.Read(Line(text));
            } catch (const std::runtime_error& error) {
                Refuse(fmt::format("{}:{}: {}", file.name, number, error.what()));
            }
        }
    }
    return reader.recipes();
}

}  // namespace lexmoor::sound
