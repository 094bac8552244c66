#pragma once
// The page the main menu shows. The menu owns it; the state machine and the bee's end of a run
// choose the page the menu opens on, so it is defined here, in the header, and needs no link
// to the screens.

inline int MenuPage = 0;
