#pragma once

#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "scenes/kit/Layers.h"
#include "scenes/kit/Skin.h"
#include "shell/sound/AFXButton.h"

// What screens are built from. Each piece is a new child of `parent`; its parts stretch with it.

namespace lexmoor::kit {

/// Where a piece goes: its centre from a point of the parent, and its size.
struct Spot {
    Vec2 position;
    Vec2 size;
    Vec2 anchor = anchor::kCentre;
};

/// An interface text by its key, with the English to fall back on.
struct Phrase {
    std::string key;
    Text fallback;
};

Node& Box(Node& parent, std::string name, const Spot& spot);
/// Fills the parent, less the insets.
Node& Sheet(Node& parent, std::string name, Insets insets = {});

/// At the sprite's own size when the spot has none.
Image& Sprite(Node& parent, std::string_view sprite, const Spot& spot = {}, Color tint = kWhite);
/// A plain rounded rectangle; by default a capsule or a disc.
Image& Shape(Node& parent, const Spot& spot, Color color, float radius = kFullyRound);
/// Warm white with a soft shadow.
Node& Card(Node& parent, std::string name, const Spot& spot);
/// The soft shadow alone; add it before what casts it.
Image& DropShadow(Node& caster);

/// For a card. It shrinks to fit its spot.
Label& InkText(Node& parent, const Spot& spot, float fontSize, Color color = skin::kInk);
/// White with a soft shadow, for a picture.
Label& LightText(Node& parent, const Spot& spot, float fontSize);
/// The same in the heaviest weight.
Label& Title(Node& parent, const Spot& spot, float fontSize);
/// Keeps a label on an interface text in the current language.
Label& Say(Label& label, const Phrase& phrase);

/// Makes any node a button with a click sound, and large enough to the touch. Size the node first.
Button& MakeButton(Node& node, UIAFX sound = UIAFX::ui_click);

enum class PillColor { Green, Blue, Orange, Red, Grey, White };

struct Pill {
    Button& button;
    Label& label;
};
/// With an icon, that stands before the label.
Pill PillButton(Node& parent, const Spot& spot, PillColor color, UIAFX sound = UIAFX::ui_click,
                std::string_view icon = {});
/// A white disc with a coloured sprite, for a toolbar.
Button& DiscButton(Node& parent, std::string_view sprite, const Spot& spot);
/// A dark disc with a white icon, for a picture.
Button& IconButton(Node& parent, std::string_view icon, const Spot& spot, UIAFX sound = UIAFX::ui_click);

/// A track with a bar in it; answers the bar, whose fill amount shows the progress.
Image& ProgressBar(Node& parent, const Spot& spot, Color bar, Color track = skin::kWell);

struct Dialog {
    Image& shade;  ///< Dims the screen and blocks touches.
    Node& panel;   ///< All the rest; what scales in and out.
    Label& title;
    Button& close;  ///< Not yet bound.
    Node& body;     ///< The room under the title.
};
/// Makes `root` a popup canvas that fills the screen, with a titled panel of this size in the middle.
Dialog DialogFrame(Node& root, Vec2 size);

/// An inactive child whose activation plays a tween: the "appear" and "disappear" objects of buttons and dialogs.
Node& AnimationTrigger(Node& parent, std::string name, std::function<Tween(const Animator&)> play);
/// Triggers that scale `target` up from nothing with a small overshoot, and down to nothing.
Node& PopInTrigger(Node& parent, Node& target, float delay = 0);
Node& PopOutTrigger(Node& parent, Node& target);
/// Leaves a node inactive, to scale up in the same way each time it is shown.
Node& PopWhenShown(Node& node, float delay = 0);

/// The template of a reward coin in flight; see `CoinFlight`. Flights scale it to about 0.4.
void FlyingCoin(Node& coin);

}  // namespace lexmoor::kit
