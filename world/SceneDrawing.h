#pragma once
// Draws and presents one play frame from the four game processors, the level meshes and
// textures, and the other components' draw operations, in a fixed order: the render states a
// step does not set are what the step before it left.

int RenderGameFrame();
// The frame without its present: everything up to the end of the scene.
int DrawGameScene();
// The environment-layer objects of every active processor, active or not.
int DrawCellMeshes();
// The active enemy-layer objects of every active processor: mode 1 the textured colour pass,
// any other mode the shadow pass (opaque subsets only, no preset, no texture).
int DrawCellObjects(int mode);
