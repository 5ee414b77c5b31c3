#pragma once

#include "data/Mode.h"
#include "engine/Node.h"

namespace lexmoor {

class Label;
class LetterGridLayout;
class UIViewAnimatableButton;

/// A play screen's frame: its title, its own buttons and the rectangles of its board and word panel. Each time the
/// screen appears it has the word panel build itself, so the board must start before it does.
class PlayGameView : public Component {
public:
    explicit PlayGameView(Mode mode) : mode_(mode) {}

    Handle<Label> LevelText;
    /// Opens the meanings of the found words. Only Connect and Cross have one.
    Handle<UIViewAnimatableButton> AaBtn;
    Handle<Node> SelectChapterBtn;
    /// The board, the word panel, and the panel that holds both.
    Handle<Node> letterTrayRect;
    Handle<Node> gridLayoutRect;
    Handle<Node> GamePanelRect;
    /// The letters' area inside the board.
    Handle<Node> LetterWheel;
    Handle<LetterGridLayout> GridLayout;

    void SelectChapter();
    void OpenDictionary();
    void GameCompleted();
    void DisableButtonFor(float delay);

protected:
    Mode ScreenMode() const { return mode_; }

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Hands the level in play to the word panel.
    virtual void LayoutLetterView();
    /// Keeps the game panel clear of the banner.
    virtual void handleBannerAdLayout();

private:
    void prepareGameView();
    void TryShowAaBtn();
    void TryHideAaBtn();

    Mode mode_;
    bool buttonCanResponse_ = true;
};

}  // namespace lexmoor
