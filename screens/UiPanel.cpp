/*
 * Turns a screen's widget table into quads, texts, hit tests and whole frames on the graphics
 * device. Layout calls fill widget fields and write the quads' corners, in scaled pixels, into the
 * caller's vertex array; UploadVertices then copies that array into the vertex buffer the quads
 * are drawn from. Hit testing reads the array itself, so it needs no upload, but it does need the
 * hit point PlaceCursorQuad computes. UpdateHover leaves its result in hoveredWidget, which
 * TakeClick and FinishPage read. DrawScreen runs a full frame and restores an unchanged backdrop
 * from the device's copy instead of redrawing it.
 */
#include "screens/UiPanel.h"

#include "app/InputLatches.h"
#include "engine/Camera.h"
#include "engine/Graphics.h"
#include "sound/SoundManager.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr float kCursorHalfSize = 20.0f; // virtual units; whole pixels once scaled

// lround takes halves away from zero: 0.5 gives 127.5 and so 128.
uint8_t Channel(float c)
{
    if (c >= 1.0f)
        return 255;
    if (c <= 0.0f)
        return 0;
    return static_cast<uint8_t>(std::lround(c * 255.0f));
}

} // namespace

// Alpha sits in the top byte, then red, green and blue: (1, 0.5, 0, 1) packs to 0xFFFF8000.
uint32_t PackQuadColour(float r, float g, float b, float a)
{
    return static_cast<uint32_t>(Channel(a)) << 24 | static_cast<uint32_t>(Channel(r)) << 16 |
           static_cast<uint32_t>(Channel(g)) << 8 | static_cast<uint32_t>(Channel(b));
}

// The sizes are worked out from the parameter, not from tables_, which is declared last and so
// initialised after them. Ten widgets of stride 20 make 40 vertices and 800 bytes. The struct is
// copied, but the arrays it points to stay the caller's.
UiPanel::UiPanel(const UiPanelTables& tables)
    : vertexBufferBytes(tables.widgetCount * 4 * tables.stride),
      stride(tables.stride),
      vertexCount(tables.widgetCount * 4),
      tables_(tables)
{
}

// ---- vertices of either kind ----

void UiPanel::SetVertex(int i, float x, float y, float z, float u, float v) const
{
    // The stride alone tells which vertex type the untyped array holds. The colour of a coloured
    // vertex is left as it was; SetQuadColour writes it.
    if (Coloured()) {
        ColoredVertex& cv = static_cast<ColoredVertex*>(tables_.vertices)[i];
        cv.x = x, cv.y = y, cv.z = z, cv.u = u, cv.v = v;
    } else {
        static_cast<UiVertex*>(tables_.vertices)[i] = UiVertex{x, y, z, u, v};
    }
}

// Moves a corner and keeps its depth and texture coordinates, so the pointer's quad needs those
// from an earlier layout.
void UiPanel::SetVertexXY(int i, float x, float y) const
{
    if (Coloured()) {
        ColoredVertex& cv = static_cast<ColoredVertex*>(tables_.vertices)[i];
        cv.x = x, cv.y = y;
    } else {
        UiVertex& uv = static_cast<UiVertex*>(tables_.vertices)[i];
        uv.x = x, uv.y = y;
    }
}

void UiPanel::VertexXY(int i, float& x, float& y) const
{
    if (Coloured()) {
        const ColoredVertex& cv = static_cast<const ColoredVertex*>(tables_.vertices)[i];
        x = cv.x, y = cv.y;
    } else {
        const UiVertex& uv = static_cast<const UiVertex*>(tables_.vertices)[i];
        x = uv.x, y = uv.y;
    }
}

void UiPanel::VertexUV(int i, float& u, float& v) const
{
    if (Coloured()) {
        const ColoredVertex& cv = static_cast<const ColoredVertex*>(tables_.vertices)[i];
        u = cv.u, v = cv.v;
    } else {
        const UiVertex& uv = static_cast<const UiVertex*>(tables_.vertices)[i];
        u = uv.u, v = uv.v;
    }
}

// Widget 2 owns vertices 8 to 11. The corner order is the strip's, and HitTest relies on corners 0
// and 3 being opposite. With y up, top is the larger value.
void UiPanel::SetQuad(int n, float left, float top, float right, float bottom, float z, float u0, float v0,
                      float u1, float v1) const
{
    const int first = 4 * n;
    SetVertex(first + 0, left, top, z, u0, v0);
    SetVertex(first + 1, right, top, z, u1, v0);
    SetVertex(first + 2, left, bottom, z, u0, v1);
    SetVertex(first + 3, right, bottom, z, u1, v1);
}

void UiPanel::StoreText(UiWidget& w, const char* text) const
{
    // Cut to the screen's own field, whatever the caller hands in.
    const size_t capacity = static_cast<size_t>(tables_.textLength > 0 ? tables_.textLength : 1);
    // A textLength of 40 keeps at most 39 characters. The minimum of 1 above stops limit - 1 from
    // wrapping round to a huge size.
    const size_t limit = capacity < sizeof(w.text) ? capacity : sizeof(w.text);
    // Null text is stored as an empty string.
    const size_t length = text ? strnlen(text, limit - 1) : 0;
    // A screen may hand a widget its own text back when it lays out again.
    if (length > 0)
        std::memmove(w.text, text, length);
    // Written after the move: text may point into w.text, where an earlier NUL could overwrite a
    // character still to be copied.
    w.text[length] = '\0';
}

// ---- start and end ----

int UiPanel::ResetTable()
{
    // Text, colours, position and font are not reset, so they keep what the table held before.
    for (int i = 0; i < tables_.widgetCount; ++i) {
        UiWidget& w = tables_.widgets[i];
        w.visible = 1;
        w.firstVertex = 4 * i;
        w.clickable = 0;
    }
    // An all-zero quad has no inside, so HitTest cannot hit a widget that has not been laid out.
    std::memset(tables_.vertices, 0, static_cast<size_t>(vertexBufferBytes));
    return 1;
}

int UiPanel::CreateVertexBuffer()
{
    // Lets a second call replace the buffer without leaking the first.
    ReleaseVertexBuffer();
    if (!Device)
        return 1;
    const uint32_t format = Coloured() ? ColoredVertexFormat : gfx::FvfTexturedVertex;
    gfx::VertexBuffer* created = nullptr;
    // On failure vertexBuffer stays null and the result is still 1; UploadVertices checks the
    // pointer for itself.
    if (Device->CreateVertexBuffer(static_cast<uint32_t>(vertexBufferBytes), gfx::UsageNone, format,
                                   gfx::Pool::Managed, &created) == gfx::Ok)
        vertexBuffer = created;
    return 1;
}

int UiPanel::ReleaseVertexBuffer()
{
    if (vertexBuffer) {
        vertexBuffer->Release();
        vertexBuffer = nullptr;
    }
    return 1;
}

// sizes must hold at least fontCount entries.
int UiPanel::InitFonts(const int* sizes)
{
    for (int i = 0; i < tables_.fontCount; ++i)
        tables_.fonts[i].Init(sizes[i]);
    return 1;
}

int UiPanel::ReleaseFonts()
{
    for (int i = 0; i < tables_.fontCount; ++i)
        tables_.fonts[i].Release();
    return 1;
}

int UiPanel::BeginLayout(bool moveSystemCursor)
{
    PlaceCursorAtStart(*tables_.cursor, moveSystemCursor);
    for (int i = 0; i < tables_.fontCount; ++i)
        tables_.fonts[i].Rescale();
    // With nothing hovered, the next hit counts as an entry and plays the hover sound again.
    hoveredWidget = -1;
    return 1;
}

// ---- widgets ----

int UiPanel::SetTextItem(int n, float x, float y, float z, const char* text, uint32_t colour, uint32_t hoverColour,
                         int font, int clickable)
{
    // Checked before anything is written, so a refused call leaves the widget and its quad as they
    // were.
    if (!IsWidget(n) || font < 0 || font >= tables_.fontCount)
        return 0;
    UiWidget& w = tables_.widgets[n];
    w.colour = colour;
    w.hoverColour = hoverColour;
    // Kept in virtual units, as DrawItemText hands them to the font; only the quad below is
    // scaled.
    w.x = x;
    w.y = y;
    StoreText(w, text);
    w.clickable = clickable;
    w.font = font;

    const float s = tables_.fonts[font].Size();
    // Measured on the stored text, so a text that was cut gets a box of its cut length.
    const float length = static_cast<float>(std::strlen(w.text));
    // Ten characters at size 20 with factor 0.35 and scale 1 give a half width of 70, a box 140
    // wide around x.
    const float half = tables_.widthFactor * length * s * ScreenScaleX;
    const float centre = x * ScreenScaleX;
    const float bottom = y * ScreenScaleY;
    // The box rises one font size above y, its bottom edge.
    SetQuad(n, centre - half, bottom + s * ScreenScaleY, centre + half, bottom, z, 0.0f, 0.0f, 1.0f, 1.0f);
    return 1;
}

int UiPanel::SetItemText(int n, const char* text)
{
    if (!IsWidget(n))
        return 0;
    StoreText(tables_.widgets[n], text);
    return 1;
}

int UiPanel::SetImageItem(int n, float x, float y, float z, float halfWidth, float halfHeight, float u0, float v0,
                          float u1, float v1, uint32_t colour, int clickable)
{
    if (!IsWidget(n))
        return 0;
    UiWidget& w = tables_.widgets[n];
    // Goes into the widget only; the quad's vertices take their colour from SetQuadColour.
    w.colour = colour;
    w.clickable = clickable;
    const float cx = x * ScreenScaleX, cy = y * ScreenScaleY;
    const float hw = halfWidth * ScreenScaleX, hh = halfHeight * ScreenScaleY;
    SetQuad(n, cx - hw, cy + hh, cx + hw, cy - hh, z, u0, v0, u1, v1);
    return 1;
}

int UiPanel::SetQuadColour(int n, uint32_t argb)
{
    // A plain UiVertex has no colour field to write, so such panels are refused.
    if (!IsWidget(n) || !Coloured())
        return 0;
    auto* v = static_cast<ColoredVertex*>(tables_.vertices) + 4 * n;
    for (int i = 0; i < 4; ++i)
        v[i].color = argb;
    return 1;
}

int UiPanel::HitTest(int n) const
{
    // Only a clickable of exactly 1 can be hit; other non-zero values count as not clickable.
    if (!IsWidget(n) || tables_.widgets[n].clickable != 1)
        return 0;
    float left, top, right, bottom;
    VertexXY(4 * n, left, top);
    VertexXY(4 * n + 3, right, bottom);
    const float hx = static_cast<float>(tables_.cursor->hitX);
    const float hy = static_cast<float>(tables_.cursor->hitY);
    // The comparisons are strict, so a point on the edge shared by two touching boxes hits
    // neither.
    return left < hx && hx < right && bottom < hy && hy < top ? n : 0;
}

// ---- vertex buffer and pointer ----

int UiPanel::UploadVertices()
{
    // A buffer that could not be made or locked takes nothing.
    if (!vertexBuffer)
        return 0;
    void* data = nullptr;
    if (vertexBuffer->Lock(0, 0, &data, gfx::LockNone) != gfx::Ok || !data)
        return 0;
    // Layout and cursor changes reach the drawn quads only through this copy, which takes the
    // whole array each time.
    std::memcpy(data, tables_.vertices, static_cast<size_t>(vertexBufferBytes));
    vertexBuffer->Unlock();
    return 0;
}

int UiPanel::PlaceCursorQuad()
{
    UiCursor& c = *tables_.cursor;
    // Comes first, as the corners below are built from the hitX and hitY it leaves in the cursor.
    ComputeHitPoint(c);
    // The horizontal scale serves both directions, which keeps the pointer square. At scale 1.28
    // the half size is 25.6, rounded to 26, so the quad is 52 pixels wide and high.
    const float half = static_cast<float>(std::lround(kCursorHalfSize * ScreenScaleX));
    const float x = static_cast<float>(c.hitX), y = static_cast<float>(c.hitY);
    SetVertexXY(0, x - half, y + half);
    SetVertexXY(1, x + half, y + half);
    SetVertexXY(2, x - half, y - half);
    SetVertexXY(3, x + half, y - half);
    return 0;
}

int UiPanel::UpdateCursor()
{
    PlaceCursorQuad();
    UploadVertices();
    return 0;
}

// ---- hover and click ----

int UiPanel::UpdateHover(int first, int last, const std::function<bool(int)>& counts)
{
    bool hit = false;
    // Starts at 1 because HitTest returns 0 for a miss, which for widget 0 would look like a hit.
    for (int i = first < 1 ? 1 : first; i <= last; ++i) {
        if (HitTest(i) != i || (counts && !counts(i)))
            continue;
        // Going straight from one widget to another is silent, and so is a second hit in the same
        // scan, since hoveredWidget is already set by then.
        if (hoveredWidget == -1)
            SoundManager::PlayMenuSound();
        hoveredWidget = i;
        hit = true;
    }
    // Cleared only after the whole range missed, so resting on a widget does not replay the sound.
    // It also means a second call for another range drops the hit of the first when it finds none.
    if (!hit)
        hoveredWidget = -1;
    return hoveredWidget;
}

int UiPanel::TakeClick()
{
    // hoveredWidget must be current, so UpdateHover goes before this.
    if (hoveredWidget == -1 || MouseLeftDown != 1 || MouseLeftUp != 1)
        return -1;
    // Using up the latch keeps a held button from clicking again on the next call; it has to be
    // set to 1 elsewhere before another click counts.
    MouseLeftUp = 0;
    SoundManager::PlayMenuToggle();
    return hoveredWidget;
}

// ---- drawing ----

int UiPanel::SelectStream() const
{
    if (!Device)
        return 0;
    // Format and stride both follow from the panel's vertex type and must agree, or the device
    // would misread the vertices.
    Device->SetVertexFormat(Coloured() ? ColoredVertexFormat : gfx::FvfTexturedVertex);
    Device->SetStreamSource(0, vertexBuffer, static_cast<uint32_t>(stride));
    return 1;
}

// Shared by all panels and part of the backdrop key, so switching it makes a kept backdrop be
// drawn anew.
bool UiPanel::skipUnreadMips = true;

bool UiPanel::OnlyMagnified(int n, const gfx::Texture* texture) const
{
    // False is the answer for whatever cannot be judged; the mip levels then stay in use.
    if (!IsWidget(n) || !texture || texture->Width() == 0 || texture->Height() == 0)
        return false;
    float x[4], y[4], u[4], v[4];
    for (int i = 0; i < 4; ++i) {
        VertexXY(4 * n + i, x[i], y[i]);
        VertexUV(4 * n + i, u[i], v[i]);
    }
    // Only an upright rectangle with its texture laid square on it: the screen transform
    // maps a unit to a pixel, so the texels a pixel spans are the same all over it.
    const bool upright = x[0] == x[2] && x[1] == x[3] && y[0] == y[1] && y[2] == y[3] && u[0] == u[2] &&
                         u[1] == u[3] && v[0] == v[1] && v[2] == v[3];
    if (!upright)
        return false;
    // The absolute value lets mirrored pictures count too.
    const float texelsAcross = std::fabs(u[1] - u[0]) * static_cast<float>(texture->Width());
    const float texelsDown = std::fabs(v[2] - v[0]) * static_cast<float>(texture->Height());
    // A margin well beyond the renderer's rounding of its level of detail near one to one.
    constexpr float margin = 1.05f;
    // A 256-texel picture shown whole needs more than 268.8 pixels across: 300 passes, 260 does
    // not. Both directions must pass.
    return std::fabs(x[1] - x[0]) > texelsAcross * margin && std::fabs(y[2] - y[0]) > texelsDown * margin;
}

int UiPanel::DrawImage(int n, TextureSlot& texture) const
{
    // A text drawn before has left the font's stream behind.
    SelectStream();
    texture.Set();
    const gfx::Texture* t = texture.Texture();
    // Read back so that the caller's filter can be restored after the draw. Without a device it is
    // FilterNone, which makes dropMips false and keeps the device calls below from running.
    const uint32_t mipFilter = Device ? Device->GetTextureStageState(0, gfx::StageState::MipFilter) : gfx::FilterNone;
    const bool dropMips = skipUnreadMips && mipFilter != gfx::FilterNone && t && t->LevelCount() > 1 &&
                          OnlyMagnified(n, t);
    if (dropMips)
        Device->SetTextureStageState(0, gfx::StageState::MipFilter, gfx::FilterNone);
    const int drawn = DrawQuad(n);
    if (dropMips)
        Device->SetTextureStageState(0, gfx::StageState::MipFilter, mipFilter);
    return drawn;
}

int UiPanel::DrawText(int n, TextureSlot& font) const
{
    if (!IsWidget(n))
        return 0;
    font.Set();
    return DrawItemText(n, tables_.widgets[n].colour);
}

int UiPanel::DrawTexts(int first, int last, TextureSlot& font) const
{
    // Set once for the run, since DrawItemText sets no texture itself; its callers must.
    font.Set();
    for (int n = first; n <= last; ++n)
        if (IsWidget(n) && tables_.widgets[n].text[0] != '\0')
            DrawItemText(n, tables_.widgets[n].colour);
    return 1;
}

int UiPanel::DrawQuad(int n) const
{
    if (!Device || !IsWidget(n))
        return 0;
    // Two triangles from the widget's four vertices: widget 3 starts at vertex 12. The panel's
    // stream must already be selected.
    Device->DrawPrimitive(gfx::PrimitiveType::TriangleStrip, static_cast<uint32_t>(4 * n), 2);
    return 1;
}

int UiPanel::DrawItemText(int n, uint32_t colour) const
{
    if (!IsWidget(n))
        return 0;
    const UiWidget& w = tables_.widgets[n];
    // ResetTable leaves font alone and Widget() lets a screen write it, so the index is checked
    // again before use.
    if (w.font < 0 || w.font >= tables_.fontCount)
        return 0;
    return tables_.fonts[w.font].DrawText(w.x, w.y, colour, w.text, FontAlignCentre);
}

int UiPanel::DrawHoveredText() const
{
    // Nothing hovered is an ordinary case, not a failure, hence 1.
    if (!IsWidget(hoveredWidget))
        return 1;
    return DrawItemText(hoveredWidget, tables_.widgets[hoveredWidget].hoverColour);
}

// ---- the frame of a screen ----

int UiPanel::BeginFrame() const
{
    if (!Device)
        return 0;
    Device->Clear(gfx::ClearTarget | gfx::ClearZBuffer, 0xFF000000u, 1.0f, 0);
    Device->BeginScene();
    return 1;
}

int UiPanel::SetScreenStates() const
{
    return ApplyScreenStates() ? SelectStream() : 0;
}

int UiPanel::ApplyScreenStates()
{
    if (!Device)
        return 0;
    // The filters are set between the two transforms, as the scene pass would have them.
    Camera::ApplySceneTransforms();
    for (gfx::StageState filter : {gfx::StageState::MinFilter, gfx::StageState::MagFilter, gfx::StageState::MipFilter})
        Device->SetTextureStageState(0, filter, gfx::FilterLinear);
    // Set after the scene transforms so that the screen's are the ones in force when the quads are
    // drawn.
    Camera::ApplyScreenTransforms();
    Device->SetRenderState(gfx::RenderState::Lighting, 0);
    Device->SetRenderState(gfx::RenderState::ZEnable, 0);
    Device->SetRenderState(gfx::RenderState::AlphaBlendEnable, 1);
    // The usual mix by source alpha: a pixel of alpha 0.25 adds a quarter of itself to three
    // quarters of what is there.
    Device->SetRenderState(gfx::RenderState::SrcBlend, gfx::BlendSrcAlpha);
    Device->SetRenderState(gfx::RenderState::DestBlend, gfx::BlendInvSrcAlpha);
    return 1;
}

int UiPanel::FinishPage(TextureSlot& font, TextureSlot& cursor) const
{
    // Draws over the text the page has already drawn in its normal colour, so the page must come
    // first.
    if (IsWidget(hoveredWidget)) {
        font.Set();
        DrawHoveredText();
    }
    // Last, because without a depth test the later draw lies on top.
    return DrawImage(0, cursor);
}

int UiPanel::EndFrame() const
{
    if (!Device)
        return 0;
    Device->EndScene();
    Device->Present();
    return 1;
}

bool UiPanel::keepBackdrops = true;

UiPanel::BackdropKey UiPanel::KeyOf(const UiBackdrop& backdrop) const
{
    BackdropKey key;
    std::memset(&key, 0, sizeof key); // padding too: keys compare as bytes
    // Clamped to 0..MaxLayers, as the count indexes the fixed arrays here and in DrawScreen.
    key.count = backdrop.count < 0 ? 0 : std::min(backdrop.count, UiBackdrop::MaxLayers);
    key.skipMips = skipUnreadMips;
    const size_t quadBytes = static_cast<size_t>(4 * tables_.stride);
    for (int i = 0; i < key.count; ++i) {
        const int n = backdrop.items[i];
        key.items[i] = n;
        if (const TextureSlot* picture = backdrop.pictures[i]) {
            key.textures[i] = picture->Texture();
            // Compared along with the pointer, so a slot whose serial has changed counts as a new
            // picture even at the same texture address.
            key.serials[i] = picture->Serial();
        }
        // Copies the vertices themselves, so a backdrop quad that moves or changes its texture
        // coordinates or colour changes the key.
        if (IsWidget(n) && quadBytes <= sizeof key.quads[i])
            std::memcpy(key.quads[i], static_cast<const uint8_t*>(tables_.vertices) + n * quadBytes, quadBytes);
    }
    return key;
}

bool UiPanel::SameKey(const BackdropKey& a, const BackdropKey& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

int UiPanel::DrawScreen(TextureSlot& font, TextureSlot& cursor, const std::function<void()>& page,
                        const UiBackdrop& backdrop)
{
    if (!Device)
        return 0;
    const BackdropKey key = KeyOf(backdrop);
    // For a new backdrop, the first frame differs from previousKey_ and is drawn in full; the
    // second is steady, is drawn again and saved; the third can be restored. An empty backdrop is
    // never steady.
    const bool steady = keepBackdrops && key.count > 0 && SameKey(key, previousKey_);
    // Replaced only after the comparison above, which needs the last frame's key.
    previousKey_ = key;
    // The order matters: the device is asked to restore only when keptKey_ matches this backdrop.
    // If that fails, the frame is drawn in full and, being steady, saved again.
    backdropRestored_ = steady && SameKey(key, keptKey_) && Device->RestoreFrame() == gfx::Ok;
    if (backdropRestored_) {
        // The copy holds the cleared target under the backdrop; only the depth is left to clear.
        Device->Clear(gfx::ClearZBuffer, 0xFF000000u, 1.0f, 0);
        Device->BeginScene();
    } else {
        BeginFrame();
    }
    // Needed on both paths, since the page and the pointer are drawn either way.
    SetScreenStates();
    if (!backdropRestored_) {
        for (int i = 0; i < key.count; ++i)
            if (backdrop.pictures[i])
                DrawImage(backdrop.items[i], *backdrop.pictures[i]);
        // Kept only from a frame that follows one with the same backdrop: the states it was
        // drawn with and the quads uploaded for it are then those of every frame after it.
        // A copy the device could not make, or has dropped since, fails to restore.
        if (steady) {
            // Taken before the page runs, so the copy holds the backdrop alone, without texts or
            // pointer.
            Device->SaveFrame();
            keptKey_ = key;
        }
    }
    if (page)
        page();
    FinishPage(font, cursor);
    return EndFrame();
}
