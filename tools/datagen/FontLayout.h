#pragma once
// The layout of the glyph atlas; its ink widths follow the game's relative glyph widths
// (GlyphWidths of engine/Font.h: the advance of code c as a fraction of the glyph size).
namespace datagen {

constexpr int FontCell = 64;      // pixels per cell; 16 x 16 cells
constexpr int FontCapHeight = 35; // pixels, capitals centred in the cell
constexpr int FontBaseline = 50;  // pixels from the top of a cell

} // namespace datagen
