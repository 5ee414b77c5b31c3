#pragma once

#include "pack/core/Words.h"

namespace lexmoor::pack {

/// Whether a first level's three words A, B and C can be laid on a fixed tutorial board.
///
/// `board` is written like "443 A1C1 B4C3": the longest that each word may be (after "=", its exact length), then the
/// cells that two words share: A's first letter is C's first. A crossing binds only when both words reach it.
bool FitsTutorialBoard(const Words& words, std::string_view board);

}  // namespace lexmoor::pack
