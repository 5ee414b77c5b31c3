/*
 * Places each tutorial's arrow by a control and closes the view when the matching event comes.
 * GuideArrow does the following: Place reparents the arrow, stores the target and offset, and its
 * update then recomputes the world position from them. The tool and bonus tutorials subscribe to
 * the events of the tool or button they point at, and those events lead to CloseView. The
 * masked-word tutorial only sets up its arrows here and hides those that have no target.
 */
#include "play/tutorials/ToolGuides.h"

#include "data/GameData.h"
#include "engine/ui/Label.h"
#include "panels/NormalPuzzle.h"
#include "panels/WordListPanel.h"
#include "play/PlayEvents.h"
#include "services/ADClient.h"
#include "shell/hud/UIViewController.h"

namespace lexmoor {
namespace {

constexpr Vec2 kOverButton{0, 100};
constexpr Vec2 kUnderChip{0, -50};
/// The title lies close under the top bar, so its arrow points at it from the side.
constexpr float kBesideTitle = 24;

/// Each toolbar tutorial is heard on the screens that have it.
constexpr Mode kToolModes[] = {Mode::Normal, Mode::Hide};

void CloseView(Node& view) {
    view.SetActive(false);
    view.Destroy();
}

}  // namespace

void GuideArrow::Place(Node& arrow, Node& control, Vec2 offset, Node& holder) {
    arrow.SetParent(holder);
    auto& follow = arrow.GetOrAdd<GuideArrow>();
    follow.control = &control;
    follow.offset = offset;
    // Moves the arrow at once, so it isn't seen at its old place until the first update.
    follow.OnUpdate();
}

void GuideArrow::OnUpdate() {
    // Without a control the arrow stays where it last was.
    if (control) node().SetWorldPosition(control->ToWorld(offset));
}

template <GuidedTool T>
void UseToolGuide<T>::OnStart() {
    UIViewController& hud = *UIViewController::Instance();
    for (const Mode mode : kToolModes) {
        PlayEvents& screen = PlayEvents::Of(mode);
        if constexpr (T == GuidedTool::Shuffle) screen.handleShuffleEvent.Add(this, &UseToolGuide::Close);
        if constexpr (T == GuidedTool::Hint) screen.handleHintEvent.Add(this, &UseToolGuide::Close);
        if constexpr (T == GuidedTool::Fan) screen.handleFanEvent.Add(this, &UseToolGuide::Close);
    }
    // Granted before the player is asked to use the tool, so an empty stock can't block the
    // tutorial: 0 free hints become 1.
    if constexpr (T == GuidedTool::Hint) GameData::SetFreeHint(GameData::FreeHint() + 1);
    if constexpr (T == GuidedTool::Fan) GameData::SetFreeFan(GameData::FreeFan() + 1);

    Node& button = T == GuidedTool::Shuffle ? hud.GetShuffleBtnTran()
                   : T == GuidedTool::Hint  ? hud.GetHintBtnTran()
                                            : hud.GetFanBtnTran();
    GuideArrow::Place(*Arrow, button, kOverButton, *container);
}

template <GuidedTool T>
void UseToolGuide<T>::Close() {
    CloseView(node());
}

template class UseToolGuide<GuidedTool::Shuffle>;
template class UseToolGuide<GuidedTool::Hint>;
template class UseToolGuide<GuidedTool::Fan>;

void CleartextGuide::OnStart() {
    const LetterGridLayout* panel = LetterGridLayout::Instance();
    const NormalPuzzle* masked = panel ? panel->GetGuidePuzzlePos() : nullptr;
    if (masked) {
        GuideArrow::Place(*DownArrow, masked->node(), kUnderChip, *Content);
    } else {
        DownArrow->SetActive(false);
    }
    const auto* list = dynamic_cast<const LetterGridLayoutSearch*>(panel);
    if (list && list->TitleText) {
        // Half the text's own width, not the label's box, finds the left end of the title. For
        // text 300 wide the offset is -150 - 24 = -174.
        const float halfWidth = list->TitleText->PreferredSize().x / 2;
        GuideArrow::Place(*UpArrow, list->TitleText->node(), {-halfWidth - kBesideTitle, 0}, *Content);
    } else {
        UpArrow->SetActive(false);
    }
}

Vec2 BonusWordGuide::ContainerPosition(float bannerHeight) {
    // A height of 0 means no banner and gives 88.3; a banner of 100 gives 100 + 55.8 = 155.8.
    return {0, bannerHeight > 0 ? bannerHeight + kContainerRiseOverBanner : kContainerRise};
}

void BonusWordGuide::OnStart() {
    UIViewController::OnBonuBtnClick.Add(this, &BonusWordGuide::Close);
    ADClient& ads = *ADClient::Instance();
    // The banner's height counts only when a banner is due to show.
    container->SetPosition(ContainerPosition(ads.ShouldShowBannerAD() ? ads.UIBannerAdHeight() : 0));
    GuideArrow::Place(*Arrow, UIViewController::Instance()->GetBonusBtnTran(), kOverButton, *ArrowParent);
}

void BonusWordGuide::Close() { CloseView(node()); }

}  // namespace lexmoor
