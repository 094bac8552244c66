#pragma once
// The lines of the editor's info panel, in the virtual 800 x 600 space (origin at the screen
// centre, y up), in the order they are drawn.
#include <cstdint>
#include <string>
#include <vector>

struct EditorInfoItem {
    float x, y;
    uint32_t colour; // ARGB with alpha 0: the glyphs' own alpha gives the coverage
    std::string text;
    int align; // a FontAlign
};

std::vector<EditorInfoItem> EditorInfoItems();
