#pragma once
// The fixed groups of render states set before a mesh subset is drawn, by its render kind
// (0 opaque, 1 alpha-tested, 2 alpha-blended, 3 additive, 4 multiplicative). A preset sets
// only its own states; everything else keeps what the previous draw left.

void SetRenderPresetOpaque();
void SetRenderPresetAlphaTest();
void SetRenderPresetAlphaBlend();
void SetRenderPresetAdditive();
void SetRenderPresetMultiply();
void SetRenderPresetOpaqueUnlit();
void SetRenderPresetMultiplyDepthTest();

// The preset of a render kind in play; a kind outside 0..4 sets nothing.
void SetRenderPresetForKindInPlay(int kind);
// The preset of a render kind in the level editor: unlit opaque, no preset for alpha-blended
// subsets, multiplicative with the depth test left as it is; a kind outside 0..4 sets nothing.
void SetRenderPresetForKindInEditor(int kind);
