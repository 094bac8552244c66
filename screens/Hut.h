#pragma once
// The heads-up display: the state the world hands over to it.

extern int BossBarVisible;  // 1: the boss bar shows; set on a boss-stop cell, cleared by the bosses
extern float BossBarLength; // the boss's health in percent, written by the bosses
