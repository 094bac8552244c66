#include "sound/SoundManager.h"

int SoundManager::Init() { return 1; }
int SoundManager::Release() { return 1; }
int SoundManager::StopAllSounds() { return 1; }
