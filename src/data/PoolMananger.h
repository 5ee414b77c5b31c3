#pragma once

#include <vector>

#include "data/GameData.h"
#include "data/ObjectPoolSimple.h"

namespace lexmoor {

/// Empties pools when the mode changes, so that the next mode builds with fresh copies.
class PoolMananger : public Component {
public:
    std::vector<Handle<ObjectPoolSimple>> Pools;

private:
    void OnWake() override { GameData::OnModeChange.Add(this, &PoolMananger::ClearPools); }

    void ClearPools() {
        for (const auto& pool : Pools) {
            if (pool) pool->Clear();
        }
    }
};

}  // namespace lexmoor
