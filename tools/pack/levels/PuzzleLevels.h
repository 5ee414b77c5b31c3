#pragma once

#include "pack/levels/PuzzleSources.h"

namespace lexmoor::pack {

/// `count` lines of "type#title#descriptions#items#grid" that take the seven types in turn, and grow in words and in
/// the directions they run. Throws a ContentError when the sources do not stretch to that many.
std::vector<std::string> PuzzleLines(const PuzzleSources& sources, const WordFilter& blocked, int count);

}  // namespace lexmoor::pack
