#include "world/PlayerState.h"

PlayerState WorkingPlayerState{};

// The profile file arrives with the player records.
int LoadProfileFile() { return 1; }
int SaveProfileFile() { return 1; }
