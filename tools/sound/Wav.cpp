/*
 * Packs audio into the bytes of a WAV file, built up in memory. Samples are interleaved left then
 * right, and they and the format description become chunks inside an outer one, each with its size
 * in front.
 */
#include "sound/Wav.h"

#include <cstdint>

namespace lexmoor::sound {
namespace {

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kChannels = 2;
constexpr std::uint16_t kBitsPerSample = 16;
constexpr std::uint16_t kBytesPerFrame = kChannels * kBitsPerSample / 8;

// The type of the value decides how many bytes are written, so callers must pass the exact width
// the format wants.
template <class Integer>
void AppendLittleEndian(std::string& bytes, Integer value) {
    for (std::size_t i = 0; i < sizeof value; ++i) bytes += static_cast<char>(value >> (8 * i));
}

// RIFF pads a body of odd size. None is needed here, as every body comes out even.
std::string Chunk(std::string tag, const std::string& body) {
    AppendLittleEndian(tag, static_cast<std::uint32_t>(body.size()));
    return tag + body;
}

std::string Format(std::uint32_t sampleRate) {
    std::string bytes;
    AppendLittleEndian(bytes, kPcm);
    AppendLittleEndian(bytes, kChannels);
    AppendLittleEndian(bytes, sampleRate);
    // Bytes per second: 44100 * 4 = 176400.
    AppendLittleEndian(bytes, sampleRate * kBytesPerFrame);
    AppendLittleEndian(bytes, kBytesPerFrame);
    AppendLittleEndian(bytes, kBitsPerSample);
    return bytes;
}

std::string Samples(const Audio& audio) {
    std::string bytes;
    for (const Frame& frame : audio.frames) {
        for (const double sample : {frame.left, frame.right}) {
            // Clamped before scaling, since a sample beyond 1 would not fit in 16 bits.
            AppendLittleEndian(bytes,
                               static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0, 1.0) * INT16_MAX)));
        }
    }
    return bytes;
}

}  // namespace

std::string EncodeWav(const Audio& audio) {
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", Format(audio.sampleRate)) + Chunk("data", Samples(audio)));
}

}  // namespace lexmoor::sound
