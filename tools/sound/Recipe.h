#pragma once

#include <string>
#include <vector>

namespace lexmoor::sound {

/// One overtone of an instrument: a sine wave, or a band of noise.
struct Partial {
    double ratio = 1;  ///< Its frequency over the note's.
    double level = 1;
    double decay = 0;  ///< Seconds to fall by 60 dB; 0 sustains.
    double width = 0;  ///< Of the band of noise, as a share of its frequency; 0 for a sine wave.
};

struct Instrument {
    std::vector<Partial> partials;
    double attack = 0.003;  ///< Seconds.
    double release = 0.1;   ///< Seconds to fade once the note is let go.
    double bend = 0;        ///< Semitones from its pitch at which a note starts...
    double settle = 0.05;   ///< ...and the seconds it takes to get most of the way there.
    double chorus = 0;      ///< Cents by which two copies of a note, set left and right, are tuned off it.
};

struct Note {
    Instrument instrument;
    double frequency = 440;
    double start = 0;  ///< Seconds.
    double hold = 0;   ///< Seconds until it is let go.
    double level = 1;
    double pan = 0;  ///< -1 is left, 1 is right.
};

struct Room {
    double level = 0;  ///< Of the reverberation, beside the direct sound's 1.
    double decay = 1;  ///< Seconds to fall by 60 dB.
};

/// All that is needed to synthesise one clip.
struct Recipe {
    std::string name;
    std::vector<Note> notes;
    Room room;
    double seconds = 0;
    double peakDb = -6;
    int sampleRate = 44100;
    bool loops = false;
};

}  // namespace lexmoor::sound
