#include "screens/Hut.h"

int BossBarVisible = 0;
float BossBarLength = 0.0f;
