#pragma once

#include "engine/ResetEachRun.h"
#include "platform/Text.h"
#include "shell/PopupView.h"

namespace lexmoor {

class BonusDictionaryViewController;
class Label;

/// One found bonus word in the list. A tap asks for its meaning.
class BonusDictionaryItem : public Component {
public:
    Handle<Label> WordText;
    Handle<BonusDictionaryViewController> vc;

    void SetWord(const Text& word);
    void checkDetail();
    const Text& Word() const { return word_; }

private:
    Text word_;
};

/// The bonus words found in the level in play, in the order found.
class BonusDictionaryViewController : public PopupView {
public:
    BonusDictionaryViewController() : PopupView({.openSeconds = 0.5f}) {}

    Handle<Node> wordItemTransform;
    NodeTemplate itemTemplate;  ///< With a `BonusDictionaryItem`.
    Handle<Node> detailObject;

    void CheckDetailForWord(const Text& word);

private:
    void OnOpen() override;
};

/// The meaning of one bonus word, over the list.
class BonusDictionaryDetailViewController : public PopupView {
public:
    static inline Text checkingWord;

    BonusDictionaryDetailViewController() : PopupView({.openSeconds = 0.5f}) {}

    Handle<Label> WordText;
    Handle<Label> wordDetailText;

private:
    void OnOpen() override;

    static inline const ResetEachRun reset_{checkingWord};
};

}  // namespace lexmoor
