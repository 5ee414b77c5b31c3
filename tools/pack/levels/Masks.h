#pragma once

#include "pack/core/SourceFile.h"

namespace lexmoor::pack {

/// The daily masks as the game stores them: 99 characters each, bottom row first, "0" for a blocked cell.
///
/// The file has bands of pictures side by side: a line of their names, then 11 rows of 9 cells each, with "O" for an
/// open cell and "." for a blocked one. Throws a ContentError, also for a shape without room for twelve words.
std::vector<std::string> MaskLines(SourceFile file);

}  // namespace lexmoor::pack
