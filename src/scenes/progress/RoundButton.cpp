/*
 * Stacks a round button's pictures in a face, which is what the pop animations are given, while
 * the button itself goes on the owner's node.
 */
#include "scenes/progress/RoundButton.h"

#include "data/GameData.h"
#include "scenes/kit/Pieces.h"
#include "screens/PopButton.h"

namespace lexmoor {

RoundButton BuildRoundButton(PopButton& owner, Vec2 discSize, Vec2 ringSize) {
    constexpr Vec2 kShadowDrop{0, -7};
    Node& node = owner.node();
    Node& face = kit::Sheet(node, "Face");
    owner.face = &face;
    owner.appearAnimationObject = &kit::PopInTrigger(node, face);
    owner.disappearAnimationObject = &kit::PopOutTrigger(node, face);

    Node& circle = kit::Box(face, "Circle", {{}, discSize});
    // Added before the disc and so drawn under it; with both the same size, only the 7 units of
    // drop show.
    Image& shadow = kit::Sheet(circle, "Shadow").SetPosition(kShadowDrop).Add<Image>(skin::kShadow, kFullyRound);
    Image& disc = kit::Sheet(circle, "Disc").Add<Image>(kWhite, kFullyRound);
    if (GameData::Theme() == 1) kit::Sheet(circle, "Gloss").Add<Image>(skin::Sprite("disc_gloss"));
    Image& ring = kit::Sprite(face, "ring", {{}, ringSize});
    return {kit::MakeButton(node), face, circle, shadow, disc, ring};
}

}  // namespace lexmoor
