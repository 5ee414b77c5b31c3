#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

// A fuzzer's body. In the fuzz preset each file is a libFuzzer program of its own; in the tests all of them are
// registered by name, and run over the inputs kept in fuzz/inputs/NAME/ and over mutations of them.

namespace lexmoor {

using FuzzBody = int (*)(const uint8_t* data, size_t size);
inline std::map<std::string, FuzzBody>& Fuzzers() {
    static std::map<std::string, FuzzBody> all;
    return all;
}
inline bool RegisterFuzzer(const char* name, FuzzBody body) { return Fuzzers().emplace(name, body).second; }

}  // namespace lexmoor

#ifdef LEXMOOR_FUZZING
#define LEXMOOR_FUZZER(name) extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
#else
#define LEXMOOR_FUZZER(name)                                                                             \
    static int Fuzz_##name(const uint8_t* data, size_t size);                                            \
    [[maybe_unused]] static const bool kRegistered_##name = lexmoor::RegisterFuzzer(#name, Fuzz_##name); \
    static int Fuzz_##name(const uint8_t* data, size_t size)
#endif

/// A broken promise of the code under test, which the fuzzer reports as a crash.
#define LEXMOOR_FUZZ_CHECK(condition)       \
    do {                                    \
        if (!(condition)) __builtin_trap(); \
    } while (false)
