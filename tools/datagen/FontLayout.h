#pragma once
// The layout of the glyph atlas and the game's relative glyph widths (the advance of code c is
// GlyphWidth(c) of the glyph size), which the atlas's ink widths follow.
namespace datagen {

constexpr int FontCell = 64;      // pixels per cell; 16 x 16 cells
constexpr int FontCapHeight = 35; // pixels, capitals centred in the cell
constexpr int FontBaseline = 50;  // pixels from the top of a cell

float GlyphWidth(int code);

} // namespace datagen
