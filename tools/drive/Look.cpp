/*
 * Answers simple questions about a look already taken, without touching the game.
 */
#include "drive/Look.h"

namespace lexmoor {

const Look::Button* Look::FindButton(std::string_view action, std::optional<int> arg) const {
    // Searches from the back, because a later button lies over an earlier one.
    const auto topmost = std::find_if(buttons.rbegin(), buttons.rend(), [&](const Button& button) {
        return button.action == action && (!arg || button.arg == *arg);
    });
    return topmost == buttons.rend() ? nullptr : &*topmost;
}

bool Look::Shows(TextView part) const {
    return std::ranges::any_of(texts, [&](const Label& label) { return label.text.find(part) != Text::npos; });
}

}  // namespace lexmoor
