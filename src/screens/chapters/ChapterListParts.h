#pragma once

#include "engine/ui/RecyclingList.h"

namespace lexmoor {

/// On every row object, beside its `ChapterSelectViewCell`: has the view fill the row when the list binds it.
class OnCellScroll : public Component, public ListRow {
public:
    void ScrollCellIndex(int index) override;
};

/// Beside the list: fills it with the current mode's chapters whenever the screen comes back.
class InitOnStart : public Component {
private:
    void OnStart() override;
    void OnEnable() override;
    void Fill();

    bool isFirstIn_ = true;
};

}  // namespace lexmoor
