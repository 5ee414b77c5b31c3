#pragma once

#include <string>
#include <vector>

#include "shell/ScreenController.h"

namespace lexmoor {

/// Chapter select hears its appearance in the frame of the switch, too soon to start then. So it is active, unseen,
/// as the main scene begins, and puts itself away once it has started.
class SelectChapterViewController : public SingleScreen<SelectChapterViewController> {
public:
    /// The resource paths of the rows' pictures, which are loaded only as rows come into view.
    std::vector<std::string> chapterbgSprites;

    void ViewWillAppear() override;

private:
    void OnWake() override;
};

}  // namespace lexmoor
