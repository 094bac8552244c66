#pragma once
// The software renderer builds its code for a combination of render states and texture the
// first time a draw meets it, and a frame that meets a new one stalls for tens or hundreds of
// milliseconds. The level's meshes are therefore drawn once at the level build, unseen,
// in every combination play can bring them: the render presets leave what they do not set,
// so a subset meets whatever states the presets before it left.

// Draws the first play frame unseen, then every level mesh subset under every state the play
// presets can leave, each draw as the device's small warming triangle; returns the number of
// combinations tried.
int WarmLevelRenderStates();

// The same for what the first level will bring, before any level is built (while the intro
// runs): stand-in textures of the kinds the levels' textures become, under every state the
// play presets can leave, in the levels' lighting, and the other vertex formats under every
// preset, so that the first level's build does not pay for the renderer's code. Each call
// goes on where the last stopped and stops once budgetMs of real time are spent (0: goes to
// the end); the device's states are put back as they were. True once all is met.
bool WarmPlayRenderStatesAhead(double budgetMs);

// Gives back what an unfinished warming ahead holds (a game closed during its intro) and
// forgets how far it came: the stand-ins belong to the device that is about to go.
void StopRenderWarmUp();
