#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>

// How much a proof does. `make test` runs a short slice of each; the long runs set these in the environment.

namespace lexmoor {

inline int ProofScale(const char* variable, int slice) {
    const char* chosen = std::getenv(variable);
    return chosen && *chosen ? std::stoi(chosen) : slice;
}

/// Told in every failure, so that it can be run again.
inline uint64_t ProofSeed() {
    const char* chosen = std::getenv("LEXMOOR_SEED");
    return chosen && *chosen ? std::stoull(chosen) : 1;
}

}  // namespace lexmoor
