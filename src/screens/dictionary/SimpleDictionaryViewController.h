#pragma once

#include <vector>

#include "engine/ResetEachRun.h"
#include "platform/Text.h"

namespace lexmoor {

/// The popup with the meanings of the one or two words that run through a cell of an answer grid.
class SimpleDictionaryViewController {
public:
    /// The words to explain. The grid fills this before it opens the popup.
    static inline std::vector<Text> lookupWords;

private:
    static inline const ResetEachRun reset_{lookupWords};
};

}  // namespace lexmoor
