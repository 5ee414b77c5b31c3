#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "fuzz/Fuzzer.h"
#include "platform/desktop/Folders.h"
#include "proof/Scale.h"

// The fuzzers' bodies over the inputs that they keep, among them each that once found a fault, and over seeded
// mutations of those: a short slice of `make fuzz` that needs no special compiler.

namespace lexmoor {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> KeptInputs(const std::string& fuzzer) {
    std::vector<std::string> inputs;
    for (const fs::directory_entry& file : fs::directory_iterator(fs::path(LEXMOOR_FUZZ_INPUTS) / fuzzer))
        inputs.push_back(ReadWholeFile(file.path()).value());
    return inputs;
}

/// A change of the kinds that break readers: a flipped, new or lost byte, a cut, a repeat, or two inputs spliced.
std::string Mutated(const std::vector<std::string>& inputs, std::mt19937_64& random) {
    const auto below = [&](size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(random); };
    std::string bytes = inputs[below(inputs.size())];
    for (int change = 1 + static_cast<int>(below(4)); change > 0; --change) {
        const size_t at = below(bytes.size() + 1);
        switch (below(6)) {
            case 0:
                if (at < bytes.size()) bytes[at] = static_cast<char>(bytes[at] ^ (1 << below(8)));
                break;
            case 1: bytes.insert(at, 1, "<>=#;,{}[]\"\\\0\xff"[below(14)]); break;
            case 2: bytes.erase(at, 1 + below(8)); break;
            case 3: bytes.resize(at); break;
            case 4: bytes.insert(at, bytes.substr(at, below(64))); break;
            default: {
                const std::string& other = inputs[below(inputs.size())];
                bytes = bytes.substr(0, at) + other.substr(below(other.size() + 1));
            }
        }
    }
    return bytes;
}

TEST(BadData, EveryReaderTakesItsKeptInputsAndMutationsOfThem) {
    const int mutations = ProofScale("LEXMOOR_FUZZ_MUTATIONS", 400);
    std::mt19937_64 random(ProofSeed());
    ASSERT_EQ(Fuzzers().size(), 6u);
    for (const auto& [name, body] : Fuzzers()) {
        SCOPED_TRACE(name);
        const std::vector<std::string> inputs = KeptInputs(name);
        ASSERT_FALSE(inputs.empty());
        for (const std::string& input : inputs) body(reinterpret_cast<const uint8_t*>(input.data()), input.size());
        for (int mutation = 0; mutation < mutations; ++mutation) {
            const std::string input = Mutated(inputs, random);
            body(reinterpret_cast<const uint8_t*>(input.data()), input.size());
        }
    }
}

}  // namespace
}  // namespace lexmoor
