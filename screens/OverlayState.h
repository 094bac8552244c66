#pragma once
// Which overlay of the play is open: 0 none (the world moves), or a hint, the way choice, the
// in-game menu or the game shop. The overlay machine owns it; the state machine reads it and
// objects of the world (the shop point) open an overlay by writing it, so it is defined here,
// in the header, and needs no link to the screens.

inline int OverlayState = 0; // 0: no overlay open, the world moves
