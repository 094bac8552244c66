#pragma once
// The heads-up display's honey-loss flash, as the world starts it: the bee's honey loss and
// the harmful plants set it, the display runs the flash and clears it. Defined here, in the
// header, so the world writes it without a link to the screens.

inline int HutFlashActive = 0; // 1 while the honey-loss flash runs
