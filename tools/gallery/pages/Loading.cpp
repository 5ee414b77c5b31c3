/*
 * Registers one page, the game half a second after its start.
 */
#include "gallery/Gallery.h"

namespace lexmoor {
namespace {

const Page kLoading("start/loading", [](Shoot& shoot) {
    shoot.game().Wait(0.5);
    shoot.Shot();
});

}  // namespace
}  // namespace lexmoor
