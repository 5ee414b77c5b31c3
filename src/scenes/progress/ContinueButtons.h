#pragma once

namespace lexmoor {

class CompleteGameView;
class NextBtn;
class Node;

/// The level-complete screen's buttons, bound to the view and hidden. Where their coins land is left to the caller.
NextBtn& AddContinueButtons(Node& screen, CompleteGameView& view);

}  // namespace lexmoor
