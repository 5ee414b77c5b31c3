#include "drive/GameProbe.h"

#include <stdexcept>

namespace lexmoor {

void ProbeGame(Look&) {}

void EnterMode(std::string_view) { throw std::invalid_argument("the home screen is not on show"); }

}  // namespace lexmoor
