/*
 * Lays out text as textured quads, six vertices per visible glyph, in one vertex buffer that
 * immediate and prepared text share. Init builds the texture cells, and ComputeMetrics turns the
 * size and the screen scales into glyph extents and half advances. DrawText locks, fills and draws
 * in one call, while AddFixedText leaves its triangles in the buffer and their number in
 * pendingTriangles for FlushBatch. A DrawText on the same font in between overwrites those
 * vertices but not the number, so a prepared batch needs the font to itself until its last flush.
 */
#include "engine/Font.h"

#include "engine/Graphics.h"

#include <array>
#include <cstring>

namespace {

constexpr int kFirstGlyph = 32;
constexpr float kCellSpan = 1.0f / 16.0f;
// Past this many triangles the next glyph would not fit: draw and start over.
constexpr int kTriangleLimit = 510;
constexpr float kFixedAdvance = 0.6f;

constexpr std::array<float, 256> MakeGlyphWidths()
{
    std::array<float, 256> widths{};
    for (float& w : widths)
        w = 0.6f;
    // This range includes l and m, so their own widths must be set after it.
    for (int c = 96; c <= 127; ++c)
        widths[c] = 0.5f;
    widths[' '] = 0.5f;
    widths[':'] = 0.2f;
    widths['I'] = 0.2f;
    widths['l'] = 0.3f;
    widths['m'] = 0.8f;
    return widths;
}

// Codes 128..255 are glyphs like any other.
const unsigned char* Bytes(const char* text)
{
    return reinterpret_cast<const unsigned char*>(text ? text : "");
}

} // namespace

// The initialiser is a constant expression, so the table is filled before any run-time initialiser
// can read it.
const std::array<float, 256> GlyphWidths = MakeGlyphWidths();

int Font::Init(int newSize)
{
    // Frees the buffer of an earlier Init, so a font can be given a new size without leaking it; a
    // pending batch is dropped with it.
    Release();
    if (Device) {
        gfx::VertexBuffer* created = nullptr;
        if (Device->CreateVertexBuffer(VertexBufferBytes, gfx::UsageNone, ColoredVertexFormat, gfx::Pool::Managed,
                                       &created) == gfx::Ok)
            vertexBuffer = created;
    }
    size = static_cast<float>(newSize);
    for (int c = kFirstGlyph; c < 256; ++c) {
        Cell& cell = cells[c];
        // Code 65 has column 1 and row 4: its cell runs from u 0.0625, v 0.25 to u 0.125, v
        // 0.3125.
        cell.u0 = static_cast<float>(c % 16) / 16.0f;
        cell.v0 = static_cast<float>(c / 16) / 16.0f;
        cell.u1 = cell.u0 + kCellSpan;
        cell.v1 = cell.v0 + kCellSpan;
    }
    ComputeMetrics();
    return 1;
}

int Font::Rescale()
{
    ComputeMetrics();
    return 1;
}

int Font::Release()
{
    if (vertexBuffer) {
        vertexBuffer->Release();
        vertexBuffer = nullptr;
    }
    pendingTriangles = 0;
    return 1;
}

void Font::ComputeMetrics()
{
    glyphWidth = size * ScreenScaleX;
    glyphHeight = size * ScreenScaleY;
    // The halves of two neighbours add up to the distance between their centres. With size 16 and
    // scale 1.28 the glyph width is 20.48, and 'A' gets 0.6 * 20.48 / 2 = 6.144. Codes below 32
    // get zero, NUL included, which DrawText reads after the last character.
    for (int c = 0; c < 256; ++c)
        halfAdvance[c] = c < kFirstGlyph ? 0.0f : GlyphWidths[c] * glyphWidth * 0.5f;
}

void Font::SelectStream() const
{
    Device->SetVertexFormat(ColoredVertexFormat);
    Device->SetStreamSource(0, vertexBuffer, sizeof(ColoredVertex));
}

ColoredVertex* Font::LockDiscard()
{
    void* data = nullptr;
    if (vertexBuffer->Lock(0, 0, &data, gfx::LockDiscard) != gfx::Ok)
        return nullptr;
    return static_cast<ColoredVertex*>(data);
}

ColoredVertex* Font::Restart(int& triangles)
{
    // The buffer is unlocked before it is drawn from. In AddFixedText the count reset below is
    // pendingTriangles itself, so glyphs drawn here leave the batch: text meant for repeated
    // flushes must stay below 256 visible glyphs.
    vertexBuffer->Unlock();
    SelectStream();
    Device->DrawPrimitive(gfx::PrimitiveType::TriangleList, 0, static_cast<uint32_t>(triangles));
    triangles = 0;
    return LockDiscard();
}

void Font::WriteGlyph(ColoredVertex* at, unsigned char code, float left, float right, float baseline,
                      uint32_t colour) const
{
    const Cell& c = cells[code];
    const float top = baseline + glyphHeight / 2.0f;
    const float bottom = baseline - glyphHeight / 2.0f;
    const ColoredVertex topLeft{left, top, 0.1f, colour, c.u0, c.v0};
    const ColoredVertex topRight{right, top, 0.1f, colour, c.u1, c.v0};
    const ColoredVertex bottomLeft{left, bottom, 0.1f, colour, c.u0, c.v1};
    const ColoredVertex bottomRight{right, bottom, 0.1f, colour, c.u1, c.v1};
    // Both triangles run clockwise with y up, so culling treats them alike.
    at[0] = topLeft;
    at[1] = topRight;
    at[2] = bottomLeft;
    at[3] = topRight;
    at[4] = bottomRight;
    at[5] = bottomLeft;
}

int Font::DrawText(float x, float y, uint32_t colour, const char* text, int align)
{
    if (!Device || !vertexBuffer)
        return gfx::Fail;
    SelectStream();
    const unsigned char* s = Bytes(text);
    const size_t n = std::strlen(reinterpret_cast<const char*>(s));
    float baseline = y * ScreenScaleY + glyphHeight / 2.0f;

    // From the centre of the first glyph to the centre of the last; the pen positions are
    // then taken in the same order as the text is laid out, so no table limits the length.
    float span = 0.0f;
    // Half advances of 2, 3 and 4 give (2 + 3) + (3 + 4) = 12, so centred text starts 6 to the
    // left of x. One character or none gives 0.
    for (size_t i = 1; i < n; ++i)
        span = span + halfAdvance[s[i - 1]] + halfAdvance[s[i]];
    float offset = x * ScreenScaleX;
    if (align == FontAlignCentre)
        offset -= span / 2.0f;
    else if (align == FontAlignRight)
        offset -= span;

    ColoredVertex* v = LockDiscard();
    if (!v)
        return 1;
    int triangles = 0;
    float pen = 0.0f; // pen[penIndex]
    size_t penIndex = 0;
    for (size_t i = 0; i < n; ++i) {
        const unsigned char c = s[i];
        if (c == '\n') {
            baseline += glyphHeight;
            continue;
        }
        if (c < kFirstGlyph)
            continue;
        const float p = pen + offset;
        // penIndex <= i < n, so s[penIndex + 1] is at most the terminating NUL.
        pen = pen + halfAdvance[s[penIndex]] + halfAdvance[s[penIndex + 1]];
        ++penIndex;
        if (c == ' ')
            continue;
        WriteGlyph(v + triangles * 3, c, p - glyphWidth / 2.0f, p + glyphWidth / 2.0f, baseline, colour);
        triangles += 2;
        // The 256th glyph makes 512 triangles and fills all 1536 vertices, so the restart has to
        // come before the next write, and v must take the address of the new lock.
        if (triangles > kTriangleLimit && !(v = Restart(triangles)))
            return 1;
    }
    vertexBuffer->Unlock();
    if (triangles > 0)
        Device->DrawPrimitive(gfx::PrimitiveType::TriangleList, 0, static_cast<uint32_t>(triangles));
    return 1;
}

int Font::AddFixedText(float x, float y, uint32_t colour, const char* text, int align)
{
    if (!Device)
        return gfx::Fail;
    // Cleared before the buffer check and the lock, so that a flush after either fails does not
    // draw the old count.
    pendingTriangles = 0;
    if (!vertexBuffer)
        return gfx::Fail;
    const unsigned char* s = Bytes(text);
    const size_t n = std::strlen(reinterpret_cast<const char*>(s));
    const float count = static_cast<float>(n);
    // Glyph width and height are equal in every video mode.
    float baseline = y * ScreenScaleY + glyphWidth / 2.0f;
    float x0 = x * ScreenScaleX;
    if (align == FontAlignCentre)
        x0 = x0 - count * glyphWidth * 0.35f - glyphWidth * 0.25f;
    else if (align == FontAlignRight)
        x0 = x0 - count * glyphWidth * 0.7f - glyphWidth * 0.25f;

    ColoredVertex* v = LockDiscard();
    if (!v)
        return 1;
    float pen = x0;
    for (size_t i = 0; i < n; ++i) {
        const unsigned char c = s[i];
        if (c == '\n') {
            baseline += glyphHeight;
            pen = x0;
            continue;
        }
        if (c < kFirstGlyph)
            continue;
        if (c != ' ') {
            WriteGlyph(v + pendingTriangles * 3, c, pen, pen + glyphWidth, baseline, colour);
            pendingTriangles += 2;
        }
        // Spaces move the pen too. At a glyph width of 20 the pen moves 12, so neighbouring quads
        // overlap by 8.
        pen += kFixedAdvance * glyphWidth;
        if (pendingTriangles > kTriangleLimit && !(v = Restart(pendingTriangles)))
            return 1;
    }
    vertexBuffer->Unlock();
    return 1;
}

int Font::FlushBatch()
{
    if (!Device || !vertexBuffer)
        return 1;
    // Other drawing may have changed the stream since the batch was prepared. The count is left
    // alone, which lets the next flush draw the same text.
    SelectStream();
    if (pendingTriangles != 0)
        Device->DrawPrimitive(gfx::PrimitiveType::TriangleList, 0, static_cast<uint32_t>(pendingTriangles));
    return 1;
}
