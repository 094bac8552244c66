#pragma once
// The heads-up display's boss bar, as the world hands it over: the cell manager shows it at a
// boss stop, the bosses fill it and hide it again when beaten. Defined here, in the header, so
// the world writes it without a link to the screens.

inline int BossBarVisible = 0;    // 1: the boss bar shows
inline float BossBarLength = 0.0f; // the boss's health in percent
