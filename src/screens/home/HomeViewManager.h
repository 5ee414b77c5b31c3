#pragma once

#include <array>

#include "data/Mode.h"
#include "engine/Node.h"
#include "shell/SceneType.h"

namespace lexmoor {

class Button;
class Label;

/// What the home screen's buttons do. Once a tap has been taken, all are ignored until home is next shown.
class HomeViewManager : public Component {
public:
    /// Of the two classic entrances.
    std::array<Handle<Button>, 2> playBtn;
    std::array<Handle<Label>, 2> LevelText;

    /// Normal stands for the player's classic mode, which may be Hide.
    void Play(Mode mode);
    void Daily();
    /// By its place in `entrance::kLocks`.
    void OnLockMaskClick(size_t lock);
    void EnablePlayBtn() { SetPlayInteractable(true); }

private:
    void OnEnable() override;
    void OnStart() override;

    bool TakesTapFor(SceneType destination) const;
    void Leave(SceneType destination);
    void ShowCaption();
    void SetPlayInteractable(bool interactable);

    bool playBtnClick_ = false;
};

}  // namespace lexmoor
