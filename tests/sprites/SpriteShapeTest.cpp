/*
 * Reads the size and slice insets from an SVG's opening tag and checks both the sidecar line they
 * produce and the reasons for refusal. Accepted drawings are compared as whole text, refused ones
 * by a part of the exception's message.
 */
#include <gmock/gmock.h>

#include "sprites/SpriteShape.h"

namespace lexmoor::sprites {
namespace {

using Cases = std::initializer_list<std::pair<const char*, const char*>>;

TEST(SpriteShape, ComesFromTheRootElementAlone) {
    // Insets of 4 and 4 may use up all of 8. In the last drawing stroke-width is not taken for
    // width, the order of attributes does not matter, and the slice on the inner element is
    // ignored, which leaves zeros.
    for (const auto& [svg, sidecar] : Cases{
             {R"(<svg width="96" height="48" data-slice="1 2 3 4">)", "96 48 1 2 3 4\n"},
             {R"(<svg width="8" height="8" data-slice="4 4 4 4">)", "8 8 4 4 4 4\n"},
             {R"(<?xml version="1.0"?><svg stroke-width="2" height="6" width="4"><g data-slice="1 1 1 1"/>)",
              "4 6 0 0 0 0\n"},
         }) {
        EXPECT_EQ(SidecarText(ReadShape(svg)), sidecar) << svg;
    }
}

TEST(SpriteShape, FaultyDrawingsAreRefusedWithTheReason) {
    // The height of the inner rect does not stand in for the root's missing one. Insets of 5 and 4
    // make 9, more than the 8 available, and so overlap.
    for (const auto& [svg, reason] : Cases{
             {"<html>", "no <svg>"},
             {R"(<svg width="8"><rect height="8"/>)", "height must be"},
             {R"(<svg width="8mm" height="8">)", "width must be"},
             {R"(<svg width="9" height="8">)", "even"},
             {R"(<svg width="8" height="8" data-slice="1 2 3">)", "data-slice must be"},
             {R"(<svg width="8" height="8" data-slice="0 5 0 4">)", "overlap"},
             {R"(<svg width="8" height="8"><text>A</text>)", "paths"},
         }) {
        const std::string drawing = svg;
        EXPECT_THAT([&] { ReadShape(drawing); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(reason)));
    }
}

}  // namespace
}  // namespace lexmoor::sprites
