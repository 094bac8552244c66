#pragma once
// Runs the effect pools together, in one order: shots, debris, particles. Created with the
// level, updated every play frame, drawn after the bee.

class EffectsManager {
public:
    static int Init();
    static int Update();
    // Missiles and debris in the opaque, lit states the bee left, then the additive layer
    // (plasma shots, particles); leaves additive blending and z writes off behind it.
    static int Draw();
    static int Destroy();
};
