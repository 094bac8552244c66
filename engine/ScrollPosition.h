#pragma once
// The point the level scroll moves along the corridor. The cell manager moves it (the editor
// while editing); the game cameras, the objects' update windows, the shots and the bonuses
// are placed relative to it.
#include "platform/mathx/Matrix.h"

extern mathx::Vector3 ScrollPosition;
