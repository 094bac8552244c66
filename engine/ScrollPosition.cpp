/*
 * Defines the one shared scroll point, which other code moves and reads.
 */
#include "engine/ScrollPosition.h"

mathx::Vector3 ScrollPosition;
