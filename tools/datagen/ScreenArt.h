#pragma once
// Painted pieces the screens' pictures share: panels, honeycomb, icons (bee, flower, honey pot,
// star, arrows, weapons, shield ...) and the hive that grows with the player's stage.
#include "tools/datagen/Canvas.h"
#include "tools/datagen/TextRenderer.h"

#include <string>
#include <vector>

namespace datagen {

void FillHexagon(Canvas& c, float cx, float cy, float r, Colour colour);
// Hexagon cells over a rectangle, outlined in `line` on `fill`.
void PaintHoneycomb(Canvas& c, float x0, float y0, float x1, float y1, float r, Colour fill, Colour line);
void FillPanel(Canvas& c, float x0, float y0, float x1, float y1, float radius, Colour fill, Colour border,
               float borderWidth);
void VerticalGradient(Canvas& c, float y0, float y1, Colour top, Colour bottom);

void DrawBee(Canvas& c, float cx, float cy, float size, float angle = 0);
void DrawFlower(Canvas& c, float cx, float cy, float size, Colour petals, Colour heart);
void DrawHoneyPot(Canvas& c, float cx, float cy, float size);
void DrawStar(Canvas& c, float cx, float cy, float r, Colour colour);
void DrawArrow(Canvas& c, float cx, float cy, float size, float angle, Colour fill, Colour outline);
void DrawTarget(Canvas& c, float cx, float cy, float r);
void DrawShield(Canvas& c, float cx, float cy, float size, Colour colour);
void DrawWrench(Canvas& c, float cx, float cy, float size, Colour colour);
void DrawDroid(Canvas& c, float cx, float cy, float size);
void DrawHeart(Canvas& c, float cx, float cy, float size, Colour colour);
void DrawRocket(Canvas& c, float cx, float cy, float size, Colour colour);
void DrawGun(Canvas& c, float cx, float cy, float size, int barrels, Colour colour);
void DrawCartridges(Canvas& c, float cx, float cy, float size);
void DrawMushroom(Canvas& c, float cx, float cy, float size, Colour cap);
// The hive of a stage 0..10 hanging from a branch; it grows with the stage.
void DrawHive(Canvas& c, float cx, float top, float scale, int stage);
// Meadow scenery: rolling hills from y to the bottom.
void DrawHills(Canvas& c, float y, Colour near, Colour far, uint32_t seed);

// Lines of text centred on x, one below the other from y (the centre of the first line).
void DrawLines(TextRenderer& text, Canvas& c, const std::vector<std::string>& lines, float x, float y, float capHeight,
               float spacing, Colour colour, Colour outline = {0, 0, 0, 0.8f});

} // namespace datagen
