#include "world/effects/BonusSistem.h"

int BonusSistem::Update() { return 1; }
