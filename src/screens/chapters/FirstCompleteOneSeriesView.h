#pragma once

#include "data/GameData.h"

namespace lexmoor {

/// On the tutorial that follows the first finished series: a tap on a series ends it.
class FirstCompleteOneSeriesView : public Component {
private:
    void OnWake() override {
        GameData::OnChapterBtnClick.Add(this, [this] { node().Destroy(); });
    }
};

}  // namespace lexmoor
