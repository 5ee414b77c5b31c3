/*
 * Hands out palette indexes so that words get different colours while free ones last. `IndexList`
 * holds the free indexes, `UsingList` those that words have taken, and `ColorIndex` the one on
 * offer. `RegainColor` drops the offered index from the free list and draws another, while
 * `OnLevelInit` rebuilds that list from whatever is not taken. The lookups read the mode stored by
 * `InitColor`, so it has to run again when the mode changes.
 */
#include "matching/lines/LineColor.h"

#include <algorithm>
#include <array>

#include "data/GameData.h"
#include "play/PlayEvents.h"

namespace lexmoor {
namespace {

using Table = std::array<uint32_t, LineColor::kColorCount>;

constexpr Table kNormal{0x00b398, 0x3c44e5, 0xc75aff, 0xa337ff, 0x6c3afd, 0x97c200, 0xff44e2,
                        0x06be77, 0x27b0ff, 0x007dff, 0x00b61e, 0x00e2d5, 0x67a900, 0x00b3b9,
                        0xff4482, 0xe9aa02, 0xff4463, 0xfb8e00, 0xff4444, 0xfb7000};
// Both Twist tables are read with the same index, so their entries must stay in the same order.
constexpr Table kTwistLight{0x7ac2b7, 0xa695f5, 0xb48ee0, 0x9d90de, 0x6ee7e1, 0xf09ae8, 0x75d8b2,
                            0xbbd876, 0x70b6f6, 0x6fd285, 0x71d2d3, 0xa6cf76, 0xd4a5f6, 0xf09ab7,
                            0xe8cf77, 0x83d0f6, 0xf19ba8, 0xedbe76, 0xee9898, 0xedaf76};
constexpr Table kTwistStrong{0x169582, 0x6c3afd, 0x872dd3, 0x5a31ce, 0x00e2d5, 0xff44e2, 0x06be77,
                             0x97c200, 0x007dff, 0x00b61e, 0x00b3b9, 0x67a900, 0xc75aff, 0xff4482,
                             0xe9aa02, 0x27b0fe, 0xff4463, 0xfb8e00, 0xff4444, 0xfb7000};
constexpr float kLineAlpha = 128.f / 255;

/// With no more free indexes than this, those that were drawn but never taken come back.
constexpr size_t kFewFree = 2;

}  // namespace

void LineColor::InitColor() { isTwist_ = GameData::IsTwist(); }

void LineColor::OnStart() {
    PlayEvents::Of(Mode::Normal).onViewWillAppear.Add(this, &LineColor::OnLevelInit);
    PlayEvents::Of(Mode::Normal).onViewWillDisAppear.Add(this, &LineColor::Reset);
    OnLevelInit();
}

void LineColor::OnLevelInit() {
    IndexList.clear();
    for (int index = 0; index < kColorCount; ++index) {
        if (std::ranges::count(UsingList, index) == 0) IndexList.push_back(index);
    }
}

void LineColor::Reset() {
    // Cleared before the rebuild, which would otherwise leave the taken indexes out.
    UsingList.clear();
    OnLevelInit();
}

void LineColor::AddUsing(int index) {
    if (std::ranges::count(UsingList, index) == 0) UsingList.push_back(index);
    std::erase(IndexList, index);
}

void LineColor::RegainColor() {
    std::erase(IndexList, ColorIndex);
    // With 15 of 20 taken, draws shrink the free list from 5 to 2, and then the rebuild makes it 5
    // again. In Puzzle the taken ones are released too, so all 20 return.
    if (IndexList.size() <= kFewFree) {
        if (GameData::IsPuzzle()) UsingList.clear();
        OnLevelInit();
    }
    ColorIndex = IndexList.empty() ? rng().Range(0, kColorCount) : IndexList[rng().IndexIn(IndexList)];
}

Color LineColor::GetColor(int index) {
    return isTwist_ ? Color::Hex(kTwistLight.at(index)) : Color::Hex(kNormal.at(index), kLineAlpha);
}

Color LineColor::GetColorNoAlpha(int index) { return Color::Hex((isTwist_ ? kTwistStrong : kNormal).at(index)); }

Color LineColor::GetColorByIndexDup(int index) {
    // `index` is a copy, so the draw does not alter the answer even when the caller passed
    // `ColorIndex`.
    RegainColor();
    return GetColor(index);
}

Color LineColor::GetColorByIndexDupNoAlpha(int index) {
    RegainColor();
    return GetColorNoAlpha(index);
}

}  // namespace lexmoor
