#pragma once
// The heads-up display's honey-loss flash: set to 1 by whatever costs the bee honey (its hits,
// the harmful plants' touch); the display runs the eight flash frames and clears it. Defined
// here, in the header, so the world starts the flash without a link to the screens. Setting it
// while a flash runs neither restarts nor lengthens it.

inline int HutFlashActive = 0;
