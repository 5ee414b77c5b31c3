#pragma once

#include <array>
#include <functional>
#include <string_view>

namespace lexmoor {

class Component;
enum class Mode;

/// While `listener` stays enabled, tells it when the board is to stop taking touches (a popup, a tutorial, the last
/// word, leaving the screen) and when it may again. The tutorials that are played on the board itself are `ignored`.
void FollowInterruptions(Component& listener, Mode mode, std::array<std::string_view, 2> ignored,
                         const std::function<void(bool interrupted)>& tell);

}  // namespace lexmoor
