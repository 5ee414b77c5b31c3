#pragma once

#include "engine/Node.h"

namespace lexmoor {

class Image;

/// Carries the half-price card's bulb to the home screen's play button, which glows. It lies beside the gift's popup,
/// because it goes on after that has gone.
class BulbFlight : public Component {
public:
    Handle<Image> playLight;

    void Fly(Node& bulp, Node& playBtn);

private:
    void Glow(Node& playBtn);
};

}  // namespace lexmoor
