#pragma once
// The enemy shots that appeared since the last look: a slot that was free then and is used now.
#include "world/effects/ShotSystem.h"

#include <vector>

class NewEnemyShots {
public:
    std::vector<const ShotRecord*> Since()
    {
        std::vector<const ShotRecord*> fresh;
        for (int s = PlayerShotSlots; s < ShotSlotCount; ++s) {
            bool used = ShotSystem::records[s].used == 1;
            if (used && !used_[s])
                fresh.push_back(&ShotSystem::records[s]);
            used_[s] = used;
        }
        return fresh;
    }
    int Count() { return static_cast<int>(Since().size()); }

private:
    bool used_[ShotSlotCount] = {};
};
