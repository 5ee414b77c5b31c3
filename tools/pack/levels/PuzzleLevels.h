#pragma once

#include "board/layout/BlockedWords.h"
#include "pack/levels/PuzzleSources.h"

namespace lexmoor::pack {

/// `count` lines of "type#title#descriptions#items#grid" that take the seven types in turn, and grow in words and in
/// the directions they run. No grid spells a blocked word outside its answers. Throws a ContentError when the sources
/// do not stretch to that many.
std::vector<std::string> PuzzleLines(const PuzzleSources& sources, const BlockedWords& blocked, int count);

}  // namespace lexmoor::pack
