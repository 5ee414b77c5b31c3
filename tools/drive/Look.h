#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Text.h"

namespace lexmoor {

/// What is on the screen and where the game stands. Positions are screen pixels from the top left.
struct Look {
    /// A letter of the board or the wheel, where it is now.
    struct Cell {
        Text letter;
        Vec2 centre;
        float size = 0;
        std::optional<int> col;  ///< A wheel's letters have neither.
        std::optional<int> row;
        bool barrier = false;
        bool grey = false;
        bool visible = true;  ///< False when it is scrolled out of its window.
    };

    struct Card {
        Text word;
        std::string side;  ///< "left" or "right".
        Text partner;
        Vec2 centre;
    };

    /// One that a tap on its centre would reach.
    struct Button {
        std::string action;
        int arg = 0;
        Rect bounds;
    };

    struct Label {
        Text text;
        Rect bounds;
        bool fits = true;  ///< False when it spills out of its box or the screen, is cut, or has a missing glyph.
    };

    /// The topmost button with that action, and that argument if one is given; null when there is none.
    const Button* FindButton(std::string_view action, std::optional<int> arg = {}) const;
    /// Whether a label contains `part`.
    bool Shows(TextView part) const;

    std::string scene = "Loading";  ///< Or a `SceneType` name.
    std::string mode;
    int level = 0;
    std::string language;
    int coins = 0;
    bool quit = false;
    std::vector<std::string> popups;   ///< By class, top last.
    std::optional<std::string> guide;  ///< The type name of the tutorial on show.
    Text asked;                        ///< The word that it wants.
    std::vector<Text> targets;
    std::vector<Text> found;
    std::vector<Text> bonus;
    std::vector<Cell> cells;
    std::vector<Card> cards;
    std::vector<Button> buttons;
    std::vector<Label> texts;
};

}  // namespace lexmoor
