#include "engine/LightManager.h"

int LightManager::Init() { return 1; }
