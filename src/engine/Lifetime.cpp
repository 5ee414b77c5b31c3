#include "engine/Lifetime.h"

#include <cstdlib>

#include "engine/Handle.h"
#include "platform/Log.h"

namespace lexmoor {

Lifetime::Lifetime() { BeginLife(); }

void Lifetime::BeginLife() {
    if (LifeId::freeSlots_.empty()) {
        LifeId::freeSlots_.push_back(static_cast<uint32_t>(LifeId::generations_.size()));
        LifeId::generations_.push_back(1);
    }
    id_.slot_ = LifeId::freeSlots_.back();
    id_.generation_ = LifeId::generations_[id_.slot_];
    LifeId::freeSlots_.pop_back();
}

void Lifetime::EndLife() {
    if (!id_.IsAlive()) return;
    // A slot whose generations have run out is retired, so that an old name can never come true again.
    if (++LifeId::generations_[id_.slot_] != 0) LifeId::freeSlots_.push_back(id_.slot_);
}

void FailOnEmptyHandle(const char* what) {
    LogError("Used a handle that is empty or whose object is gone: {0}", what);
    std::abort();
}

}  // namespace lexmoor
