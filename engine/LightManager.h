#pragma once
// The scene's lights and materials.

class LightManager {
public:
    static int Init();
};
