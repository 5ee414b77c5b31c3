/*
 * Keeps one current platform for the whole process; each scope restores the one it replaced, so
 * nested scopes must end in reverse order.
 */
#include "platform/Platform.h"

#include <stdexcept>
#include <utility>

namespace lexmoor {
namespace {

Platform* current = nullptr;

}  // namespace

PlatformScope::PlatformScope(Platform& platform) : previous_(std::exchange(current, &platform)) {}

PlatformScope::~PlatformScope() { current = previous_; }

Platform& platform() {
    if (!current) throw std::logic_error("platform() was called outside a PlatformScope");
    return *current;
}

}  // namespace lexmoor
