#pragma once
// Runs the effect pools together: shots, debris, particles.

class EffectsManager {
public:
    static int Update();
};
