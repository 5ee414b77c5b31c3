/*
 * Puts the star back under its root, white and active but at scale 0, ready to be revealed again.
 */
#include "screens/complete/CompleteStar.h"

#include "engine/ui/Image.h"

namespace lexmoor {

void CompleteStar::Reset() {
    constexpr Vec2 kPosition{0, 175};
    constexpr Vec2 kSize{150, 150};
    rt->SetParent(*root);
    rt->Place(anchor::kCentre, kPosition, kSize).SetScale(0).SetActive(true);
    image->SetColor(kWhite);
}

}  // namespace lexmoor
