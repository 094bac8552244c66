#pragma once
// Bitmap text from a 16 x 16 glyph texture (code c in column c mod 16, row c div 16), laid
// out on the virtual 800 x 600 screen (origin at the centre, y up) and scaled into the pixel
// space of the screen transforms. Proportional text is drawn at once; fixed-pitch text is
// prepared into the font's buffer and drawn by FlushBatch, as often as wanted.
// The caller binds the glyph texture and the blending states; the font sets neither.
#include "engine/ColoredVertex.h"
#include "platform/gfx/Device.h"

#include <array>
#include <cstdint>

// Relative glyph widths, a fraction of a glyph cell, by character code.
extern const std::array<float, 256> GlyphWidths;

enum FontAlign : int {
    FontAlignCentre = 0,
    FontAlignLeft = 1, // any value but 0 and 2
    FontAlignRight = 2,
};

class Font {
public:
    static constexpr int VertexCapacity = 1536; // 256 glyphs
    static constexpr int VertexBufferBytes = VertexCapacity * static_cast<int>(sizeof(ColoredVertex));

    Font() = default;
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    int Init(int size);
    // After a device reset, or whenever the screen scales changed.
    int Rescale();
    int Release();

    // 1; gfx::Fail without a device (or without the font's buffer: nothing is drawn).
    int DrawText(float x, float y, uint32_t colour, const char* text, int align);
    // Replaces the batch of an earlier call; FlushBatch draws it.
    int AddFixedText(float x, float y, uint32_t colour, const char* text, int align);
    int FlushBatch();

    float Size() const { return size; }
    float GlyphWidth() const { return glyphWidth; }
    float GlyphHeight() const { return glyphHeight; }
    float HalfAdvance(unsigned char code) const { return halfAdvance[code]; }
    int PendingTriangles() const { return pendingTriangles; }
    gfx::VertexBuffer* Buffer() const { return vertexBuffer; }

private:
    struct Cell {
        float u0, v0, u1, v1;
    };

    void ComputeMetrics();
    void SelectStream() const;
    ColoredVertex* LockDiscard();
    void WriteGlyph(ColoredVertex* at, unsigned char code, float left, float right, float baseline,
                    uint32_t colour) const;
    // Draws what is written so far and starts over in a discarded buffer; nullptr when the
    // buffer cannot be locked again.
    ColoredVertex* Restart(int& triangles);

    gfx::VertexBuffer* vertexBuffer = nullptr;
    int pendingTriangles = 0;
    float glyphWidth = 0.0f;
    float glyphHeight = 0.0f;
    Cell cells[256] = {};
    float halfAdvance[256] = {};
    float size = 16.0f;
};
