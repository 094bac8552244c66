#pragma once
// The flowers, the source of the game's honey. A flower starts half full; the bee's shots
// pour their damage into it up to its capacity, and a full one sparkles. Flying through it
// while it has nectar hands the bee its honey once, scaled by how full it is. Snails eat it;
// eaten below zero it withers and its petals fall. A honey gauge floats above it while it has
// nectar. Shots never destroy a flower, and touching one never costs honey.
#include "world/objects/EnemyObject.h"

class Flower : public EnemyObject {
public:
    int Init() override;
    int Wait() override;
    int Act() override;
    int Damage(int part, int amount) override;
    int TouchPlayer(int part, int contact) override;
    int Die() override;

    int openTexture = 0;        // every part shows it once the flower has been shot
    int pollinationCounted = 0; // 1 once it has counted as pollinated

private:
    void PlaceGaugeFill();
    int Wither();
};
