#pragma once

#include <string_view>
#include <vector>

#include "data/WordChapter.h"

namespace lexmoor {

/// The whole chapters that `levelCount` levels fill, numbered from level 1 on. None when the text is no JSON array.
std::vector<ChapterRef> ParseChapters(std::string_view json, int levelCount);

}  // namespace lexmoor
