/*
 * Starts the program at the intro with no device reset pending.
 */
#include "app/AppState.h"

int AppState = AppStateId::CreateIntro;
int ResetRequested = 0;
