/*
 * Small helpers for colours, text, a looping wobble and hit tests, which keep no state of their
 * own between calls.
 */
#include "data/Tools.h"

#include "data/LanguageService.h"

namespace lexmoor {

std::string Tools::RGBToHex(Color color) {
    // Rounds to the nearest: 0.5 gives 127.5, then 128, written "80". A channel above 1 would need
    // more than two digits.
    const auto byte = [](float channel) { return std::lround(channel * 255); };
    return Format("{0:X2}{1:X2}{2:X2}{3:X2}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

bool Tools::IsUpperStr(TextView text) {
    // ß is a lower-case letter without a capital of its own length.
    return std::ranges::none_of(text, [](char16_t letter) { return ToUpper(letter) != letter || letter == u'ß'; });
}

void Tools::Jelly(Node& node, Tween previous) {
    constexpr Vec2 kWide{1.05f, 0.95f}, kTall{0.95f, 1.05f}, kAtRest{1, 1};
    constexpr std::pair<Vec2, float> kSteps[] = {{kWide, 0.1f},  {kTall, 0.25f},  {kWide, 0.075f},
                                                 {kTall, 0.25f}, {kWide, 0.075f}, {kAtRest, 0.075f}};
    constexpr float kRestSeconds = 1;

    // Killed first, so that two wobbles do not drive the same scale.
    previous.Kill();
    const Animator animate(node.Life());
    const Tween wobble = animate.Sequence().SetTarget(node);
    for (const auto& [scale, seconds] : kSteps) wobble.Append(animate.ScaleTo(node, scale, seconds));
    // The steps take 0.825 seconds and end at rest scale, so with the pause a round lasts 1.825
    // seconds and the next starts undistorted.
    wobble.AppendInterval(kRestSeconds).SetLoops(kForever);
}

Text Tools::ArabicColorText(TextView text) {
    if (!LanguageService::IsCurrentArabic()) return Text(text);
    return ReplaceAll(ReplaceAll(text, u"*", u"<color=\"#ea20bc\">"), u"%", u"</color>");
}

bool Tools::RectContainsPoint(const Node& node, Vec2 point) {
    const Rect rect = Rect::Around(node.Position(), node.Size());
    // A point on the edge is outside: for a width of 10 centred on 0, x = 5 fails.
    return point.x > rect.min.x && point.x < rect.max.x && point.y > rect.min.y && point.y < rect.max.y;
}

}  // namespace lexmoor
