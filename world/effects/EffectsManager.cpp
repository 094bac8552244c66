#include "world/effects/EffectsManager.h"

int EffectsManager::Update() { return 1; }
