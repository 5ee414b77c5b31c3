#pragma once

#include "engine/Node.h"

namespace lexmoor {

class Label;

/// The free-coin icon: on show while a rewarded video is loaded. A watched video sends coins from it to the counter.
class RewardEntrance : public Component {
public:
    Handle<Node> Obj;  ///< What shows.
    Handle<Node> rt;   ///< Where the coins start.
    NodeTemplate coinTemplate;
    Handle<Label> price;
    Handle<Node> coinTarget;

    void OnRewardBtnClick();

private:
    void OnStart() override;
    void ShowIcon() const;
    void HideIcon() const;
    void PlayCoinAnimation();
};

}  // namespace lexmoor
