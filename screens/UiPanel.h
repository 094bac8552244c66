#pragma once
// The pattern every screen is built on: a fixed table of numbered widgets, each one quad of
// four vertices (top-left, top-right, bottom-left, bottom-right, drawn as a strip) on the
// virtual 800 x 600 screen, the whole vertex array copied into one vertex buffer; texts
// drawn over them with the screen's fonts; a pointer steered by the mouse; and the rule by
// which the widget under the pointer is hovered (hover sound) and clicked (click sound).
// A screen derives from UiPanel and hands it its own tables.
#include "engine/ColoredVertex.h"
#include "engine/Font.h"
#include "engine/TextureSlot.h"
#include "platform/gfx/Device.h"
#include "screens/UiCursor.h"

#include <cstdint>
#include <functional>

// Vertex of the screens' quads (format 0x102); the intro uses ColoredVertex instead.
struct UiVertex {
    float x, y, z;
    float u, v;
};
static_assert(sizeof(UiVertex) == 20, "the screens' quads stride 20 bytes");

// The longest text field of any screen (the menu's); each screen caps its own.
constexpr int UiTextCapacity = 68;

struct UiWidget {
    int visible;        // set whenever the table is reset; nothing reads it
    int firstVertex;    // 4 x the widget's number
    uint32_t colour;    // ARGB of its text
    uint32_t hoverColour;
    float x, y;         // a text widget's layout: x the text's centre, y the bottom of its box
    char text[UiTextCapacity];
    int clickable;
    int font;           // into the screen's own fonts
};

// What a screen hands its panel: its global table, vertex array, fonts and cursor, which
// outlive the screen object, and the numbers that make the screen's layout its own.
struct UiPanelTables {
    UiWidget* widgets;
    int widgetCount;
    void* vertices;      // 4 x widgetCount vertices of the stride
    int stride;          // sizeof(UiVertex), or sizeof(ColoredVertex) for coloured quads
    int textLength;      // the screen's text field, NUL included: 68, 40 or 36
    float widthFactor;   // half the hit box of a text, per character and font size: 0.35 or 0.175
    Font* fonts;
    int fontCount;
    UiCursor* cursor;
};

// The lower layers of a page: pictures, each an item's quad and its texture, drawn first
// over the cleared target, in this order.
struct UiBackdrop {
    static constexpr int MaxLayers = 3;
    int count = 0;
    int items[MaxLayers] = {};
    TextureSlot* pictures[MaxLayers] = {};
};

class UiPanel {
public:
    explicit UiPanel(const UiPanelTables& tables);
    UiPanel(const UiPanel&) = delete;
    UiPanel& operator=(const UiPanel&) = delete;

    // The header every screen object starts with.
    int vertexBufferBytes;
    int stride;
    int vertexCount;
    gfx::VertexBuffer* vertexBuffer = nullptr;
    int hoveredWidget = -1;

    // Start and end of a screen.
    int ResetTable();           // quad i at vertices 4i..4i+3, not clickable; every vertex zero
    int CreateVertexBuffer();   // managed pool, the stride's vertex format
    int ReleaseVertexBuffer();
    int InitFonts(const int* sizes); // one size per font of the screen
    int ReleaseFonts();
    // The first step of every layout: the pointer to its start, the fonts rescaled for the
    // current screen scale, nothing hovered.
    int BeginLayout(bool moveSystemCursor);

    // Widgets, in virtual units (centre origin, y up).
    int SetTextItem(int n, float x, float y, float z, const char* text, uint32_t colour, uint32_t hoverColour,
                    int font, int clickable);
    int SetItemText(int n, const char* text); // the quad keeps the box of the earlier text
    int SetImageItem(int n, float x, float y, float z, float halfWidth, float halfHeight, float u0, float v0,
                     float u1, float v1, uint32_t colour, int clickable);
    // The vertex colour of a coloured quad (stride 24 only).
    int SetQuadColour(int n, uint32_t argb);
    // n when widget n is clickable and the hit point lies strictly inside its quad, else 0.
    int HitTest(int n) const;

    // 0, as the screens' own versions return.
    int UploadVertices();
    int PlaceCursorQuad(); // hit point from the pointer; widget 0 a square on it
    int UpdateCursor();    // PlaceCursorQuad, then the upload

    // The widget under the pointer among first..last, scanned in increasing order: the last
    // hit wins, and the hover sound plays on entering from no widget. counts, when given,
    // can refuse a hit. Widget 0 is never hovered. Returns hoveredWidget.
    int UpdateHover(int first, int last, const std::function<bool(int)>& counts = {});
    // A press with the release latch armed over a hovered widget: the latch is used up and
    // the click sound plays. Returns the widget to act on, or -1.
    int TakeClick();

    // The drawing of a screen. A full-screen frame (the menu) runs all of DrawScreen; a
    // screen drawn over the play frame runs SetScreenStates, its page and FinishPage inside
    // the play frame's scene. Depth testing is off: the pages' drawing order decides.
    int BeginFrame() const;      // target and depth cleared to opaque black and 1.0; scene begun
    int SetScreenStates() const; // ApplyScreenStates, then the panel's stream
    // Linear filtering, the screen transforms, no lighting, no depth test, alpha blending.
    static int ApplyScreenStates();
    int FinishPage(TextureSlot& font, TextureSlot& cursor) const; // hovered text again, then the pointer
    int EndFrame() const;        // scene ended; presented
    // The backdrop, when given, is drawn before the page. While it stays the same from frame to
    // frame (items, quads, textures), the device puts back the target as the backdrop left it
    // in place of the clear and the backdrop's draws: the same pixels for a copy's cost.
    int DrawScreen(TextureSlot& font, TextureSlot& cursor, const std::function<void()>& page,
                   const UiBackdrop& backdrop = {});
    // Whether the last DrawScreen put its backdrop back from the device's copy.
    bool BackdropRestored() const { return backdropRestored_; }
    // Backdrops drawn every frame, never put back. Only to compare the two.
    static bool keepBackdrops;

    // Drawing parts; the caller sets the states.
    int SelectStream() const;
    int DrawImage(int n, TextureSlot& texture) const;  // the stream, the texture, the quad
    int DrawText(int n, TextureSlot& font) const;       // in the widget's own colour
    int DrawTexts(int first, int last, TextureSlot& font) const;
    int DrawQuad(int n) const;
    // True when widget n's quad is laid out larger than its texels in both directions, so
    // that texture is only ever magnified on it.
    bool OnlyMagnified(int n, const gfx::Texture* texture) const;
    // A picture that is only magnified never reads its mip levels: it is drawn without them,
    // the same pixels at a lower sampling cost. Off only to compare the two.
    static bool skipUnreadMips;
    int DrawItemText(int n, uint32_t colour) const; // centred on the widget's x
    int DrawHoveredText() const;                    // the hovered widget's text in its hover colour

    UiWidget& Widget(int n) { return tables_.widgets[n]; }
    const UiWidget& Widget(int n) const { return tables_.widgets[n]; }
    int WidgetCount() const { return tables_.widgetCount; }
    UiCursor& Cursor() { return *tables_.cursor; }
    const UiCursor& Cursor() const { return *tables_.cursor; }
    Font& FontAt(int index) { return tables_.fonts[index]; }

private:
    bool IsWidget(int n) const { return n >= 0 && n < tables_.widgetCount; }
    bool Coloured() const { return tables_.stride == static_cast<int>(sizeof(ColoredVertex)); }
    // Position and texture coordinates of vertex i, whichever its kind.
    void SetVertex(int i, float x, float y, float z, float u, float v) const;
    void SetVertexXY(int i, float x, float y) const;
    void VertexXY(int i, float& x, float& y) const;
    void VertexUV(int i, float& u, float& v) const;
    void SetQuad(int n, float left, float top, float right, float bottom, float z, float u0, float v0, float u1,
                 float v1) const;
    void StoreText(UiWidget& w, const char* text) const;

    // What a backdrop's pixels depend on, byte for byte comparable.
    struct BackdropKey {
        int count;
        int items[UiBackdrop::MaxLayers];
        const gfx::Texture* textures[UiBackdrop::MaxLayers];
        unsigned serials[UiBackdrop::MaxLayers];
        uint8_t quads[UiBackdrop::MaxLayers][4 * sizeof(ColoredVertex)];
        bool skipMips;
    };
    BackdropKey KeyOf(const UiBackdrop& backdrop) const;
    static bool SameKey(const BackdropKey& a, const BackdropKey& b);

    UiPanelTables tables_;
    BackdropKey previousKey_{};   // of the last frame drawn
    BackdropKey keptKey_{};       // of the device's copy, if it still has one
    bool backdropRestored_ = false;
};

// A colour of four floats 0..1 as one ARGB word: each channel 0 at or below 0, 255 at or
// above 1, else rounded from c x 255.
uint32_t PackQuadColour(float r, float g, float b, float a);
