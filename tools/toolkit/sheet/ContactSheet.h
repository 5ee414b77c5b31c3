#pragma once

#include <vector>

#include "toolkit/sheet/Picture.h"

namespace lexmoor::toolkit {

struct SheetLayout {
    int columns = 8;
    int cellHeight = 320;  ///< In pixels. A cell has the shape of the median picture.
};

/// The pictures in rows, each shrunk to fit its cell and captioned with its file's name. `files` is not empty.
Picture DrawContactSheet(const std::vector<Path>& files, SheetLayout layout);

}  // namespace lexmoor::toolkit
