#include "platform/window/Window.h"

#include "platform/window/Keys.h"
#include "platform/window/SdlWindow.h"
#include "platform/window/WindowFit.h"

#include <algorithm>
#include <csignal>
#include <deque>

namespace plat {

namespace {

// One entry of the pump's queue, from SDL or injected by a test.
struct RawEvent {
    MessageKind kind;
    // Stays unknown for entries that are not keys, and for injected keys without a scancode; Apply
    // then leaves the held-key table alone.
    SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN;
    int virtualKey = 0;
    // Relative motion, used up by Apply. The message handed out does not carry it, so a caller
    // reads the new place with GetCursorPosition.
    int dx = 0, dy = 0;
    uint64_t wParam = 0;
};

struct KeyMapping {
    SDL_Scancode scancode;
    int virtualKey;
};

// Keys outside the ranges that VirtualKeyOf computes. Return and the keypad's Enter share one
// virtual key, so the mapping cannot be inverted without choosing one of them.
const KeyMapping kKeyMap[] = {
    {SDL_SCANCODE_BACKSPACE, key::Backspace}, {SDL_SCANCODE_TAB, key::Tab},
    {SDL_SCANCODE_RETURN, key::Enter}, {SDL_SCANCODE_KP_ENTER, key::Enter},
    {SDL_SCANCODE_ESCAPE, key::Escape}, {SDL_SCANCODE_SPACE, key::Space},
    {SDL_SCANCODE_PAGEUP, key::PageUp}, {SDL_SCANCODE_PAGEDOWN, key::PageDown},
    {SDL_SCANCODE_END, key::End}, {SDL_SCANCODE_HOME, key::Home},
    {SDL_SCANCODE_LEFT, key::Left}, {SDL_SCANCODE_UP, key::Up},
    {SDL_SCANCODE_RIGHT, key::Right}, {SDL_SCANCODE_DOWN, key::Down},
    {SDL_SCANCODE_INSERT, key::Insert}, {SDL_SCANCODE_DELETE, key::Delete},
    {SDL_SCANCODE_PAUSE, key::Pause}, {SDL_SCANCODE_CAPSLOCK, key::CapsLock},
    {SDL_SCANCODE_LSHIFT, key::LeftShift}, {SDL_SCANCODE_RSHIFT, key::RightShift},
    {SDL_SCANCODE_LCTRL, key::LeftControl}, {SDL_SCANCODE_RCTRL, key::RightControl},
    {SDL_SCANCODE_LALT, key::LeftAlt}, {SDL_SCANCODE_RALT, key::RightAlt},
    {SDL_SCANCODE_KP_MULTIPLY, key::Multiply}, {SDL_SCANCODE_KP_PLUS, key::Add},
    {SDL_SCANCODE_KP_MINUS, key::Subtract}, {SDL_SCANCODE_KP_PERIOD, key::Decimal},
    {SDL_SCANCODE_KP_DIVIDE, key::Divide},
};

// Computes the contiguous ranges and looks the rest up in kKeyMap. A key found in neither gives 0;
// its messages are still queued, with wParam 0.
int VirtualKeyOf(SDL_Scancode sc)
{
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z)
        return 'A' + (sc - SDL_SCANCODE_A);
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9)
        return '1' + (sc - SDL_SCANCODE_1);
    // SDL numbers the digits 1 to 9 and then 0, so 0 cannot be part of the range above:
    // SDL_SCANCODE_3 gives '1' + 2 = '3'. The keypad has the same order.
    if (sc == SDL_SCANCODE_0)
        return '0';
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12)
        return key::F1 + (sc - SDL_SCANCODE_F1);
    if (sc >= SDL_SCANCODE_KP_1 && sc <= SDL_SCANCODE_KP_9)
        return key::Numpad0 + 1 + (sc - SDL_SCANCODE_KP_1);
    if (sc == SDL_SCANCODE_KP_0)
        return key::Numpad0;
    for (const KeyMapping& m : kKeyMap)
        if (m.scancode == sc)
            return m.virtualKey;
    return 0;
}

// Inverts VirtualKeyOf by trying the scancodes in rising order. The lowest match wins, so Enter
// gives the main Return key and not the keypad's.
SDL_Scancode ScancodeOf(int vk)
{
    for (int sc = 0; sc < SDL_NUM_SCANCODES; ++sc)
        if (VirtualKeyOf(static_cast<SDL_Scancode>(sc)) == vk)
            return static_cast<SDL_Scancode>(sc);
    switch (vk) { // the generic modifiers stand for their left key
    case key::Shift: return SDL_SCANCODE_LSHIFT;
    case key::Control: return SDL_SCANCODE_LCTRL;
    case key::Alt: return SDL_SCANCODE_LALT;
    default: return SDL_SCANCODE_UNKNOWN;
    }
}

SDL_Window* g_window = nullptr;
bool g_fullScreen = false;
bool g_active = true;
uint32_t g_awayCount = 0;
std::deque<RawEvent> g_queue;
bool g_scancodeDown[SDL_NUM_SCANCODES] = {};
bool g_buttonDown[3] = {};
int g_cursorX = 0, g_cursorY = 0;
int g_cursorCounter = 0;
volatile std::sig_atomic_t g_closeSignal = 0;
// SDL follows a close of the last window with a quit event of its own: one close, one message.
bool g_quitEchoesClose = false;
// Set when a left press is handed out: the next answer is that nothing waits, so the game's
// frame runs with the press as the last thing that happened, whatever came after it.
bool g_pressAwaitsFrame = false;
// The keys and the right button are polled once a frame, so each change of one must last until
// a frame has seen it: those changed since the pump last answered that nothing waits (when the
// frame runs), and a second change of one of them waits for that frame.
bool g_scancodeChanged[SDL_NUM_SCANCODES] = {};
bool g_rightButtonChanged = false;

void OnCloseSignal(int) { g_closeSignal = 1; }

void InstallCloseSignals()
{
    struct sigaction action{};
    action.sa_handler = OnCloseSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr); // the terminal that started the game was closed
}

// Brings SDL in line with g_active and the show counter; call it after either has changed. At
// counter -1 without the focus, the mouse leaves relative mode but the cursor stays disabled.
void ApplyMouseCapture()
{
    if (!g_window)
        return;
    // The game draws its own cursor and steers by relative motion while it has the focus.
    bool capture = g_active && g_cursorCounter < 0;
    SDL_SetRelativeMouseMode(capture ? SDL_TRUE : SDL_FALSE);
    SDL_ShowCursor(capture || g_cursorCounter < 0 ? SDL_DISABLE : SDL_ENABLE);
}

// Bounds each axis by the larger of the first display's desktop and the window. An 800 x 600
// window on a 1920 x 1080 desktop lets x run from 0 to 1919, so the cursor may lie outside the
// window.
void ClampCursor()
{
    // Used as the desktop size when SDL cannot report one.
    int w = 1024, h = 768;
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
        w = mode.w;
        h = mode.h;
    }
    if (g_window) {
        int ww, wh;
        SDL_GetWindowSize(g_window, &ww, &wh);
        w = std::max(w, ww);
        h = std::max(h, wh);
    }
    g_cursorX = std::clamp(g_cursorX, 0, w - 1);
    g_cursorY = std::clamp(g_cursorY, 0, h - 1);
}

void QueueActivation(bool active)
{
    // Minimising can bring both a minimise and a focus-lost event; the second finds the state
    // unchanged and adds no message.
    if (active == g_active)
        return;
    g_active = active;
    // A window that merely loses the focus on the desktop does not count as gone.
    if (!active && (g_fullScreen || (g_window && (SDL_GetWindowFlags(g_window) & SDL_WINDOW_MINIMIZED))))
        ++g_awayCount;
    g_queue.push_back(RawEvent{MessageKind::ActivateApp, SDL_SCANCODE_UNKNOWN, 0, 0, 0, active ? 1u : 0u});
}

void Translate(const SDL_Event& e)
{
    switch (e.type) {
    case SDL_QUIT:
        if (!g_quitEchoesClose)
            g_queue.push_back(RawEvent{MessageKind::Close});
        g_quitEchoesClose = false;
        break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            g_queue.push_back(RawEvent{MessageKind::Close});
            g_quitEchoesClose = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: QueueActivation(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: QueueActivation(false); break;
        default: break;
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        RawEvent r{e.type == SDL_KEYDOWN ? MessageKind::KeyDown : MessageKind::KeyUp};
        r.scancode = e.key.keysym.scancode;
        r.virtualKey = VirtualKeyOf(r.scancode);
        g_queue.push_back(r);
        break;
    }
    case SDL_TEXTINPUT:
        for (const char* p = e.text.text; *p; ++p)
            g_queue.push_back(RawEvent{MessageKind::Char, SDL_SCANCODE_UNKNOWN, 0, 0, 0, static_cast<unsigned char>(*p)});
        break;
    case SDL_MOUSEMOTION:
        g_queue.push_back(RawEvent{MessageKind::MouseMove, SDL_SCANCODE_UNKNOWN, 0, e.motion.xrel, e.motion.yrel});
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        bool down = e.type == SDL_MOUSEBUTTONDOWN;
        MessageKind kind;
        if (e.button.button == SDL_BUTTON_LEFT)
            kind = down ? MessageKind::LButtonDown : MessageKind::LButtonUp;
        else if (e.button.button == SDL_BUTTON_RIGHT)
            kind = down ? MessageKind::RButtonDown : MessageKind::RButtonUp;
        else if (e.button.button == SDL_BUTTON_MIDDLE)
            kind = down ? MessageKind::MButtonDown : MessageKind::MButtonUp;
        else
            break;
        g_queue.push_back(RawEvent{kind});
        break;
    }
    case SDL_MOUSEWHEEL: {
        int y = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
        if (y == 0)
            break;
        int delta = std::clamp(y * 120, -32768, 32767);
        g_queue.push_back(RawEvent{MessageKind::MouseWheel, SDL_SCANCODE_UNKNOWN, 0, 0, 0,
                                   static_cast<uint64_t>(static_cast<uint16_t>(delta)) << 16});
        break;
    }
    default:
        break; // not a window message
    }
}

// Taking an event off the queue is when its effect on the polled state happens.
void Apply(const RawEvent& r)
{
    switch (r.kind) {
    case MessageKind::KeyDown:
    case MessageKind::KeyUp:
        if (r.scancode != SDL_SCANCODE_UNKNOWN)
            g_scancodeDown[r.scancode] = r.kind == MessageKind::KeyDown;
        break;
    case MessageKind::LButtonDown: g_buttonDown[0] = true; break;
    case MessageKind::LButtonUp: g_buttonDown[0] = false; break;
    case MessageKind::RButtonDown: g_buttonDown[1] = true; break;
    case MessageKind::RButtonUp: g_buttonDown[1] = false; break;
    case MessageKind::MButtonDown: g_buttonDown[2] = true; break;
    case MessageKind::MButtonUp: g_buttonDown[2] = false; break;
    case MessageKind::ActivateApp:
        // Keys held when the focus went stay with the window that took it.
        if (r.wParam == 0) {
            // No KeyUp or button-up messages are made for what is released here, so code that
            // tracks keys by messages must react to ActivateApp itself.
            std::fill(std::begin(g_scancodeDown), std::end(g_scancodeDown), false);
            std::fill(std::begin(g_buttonDown), std::end(g_buttonDown), false);
        }
        break;
    case MessageKind::MouseMove:
        g_cursorX += r.dx;
        g_cursorY += r.dy;
        ClampCursor();
        break;
    default: break;
    }
}

// The flag of the polled state that taking this event changes; null when it changes none (a
// held key's repeat, or no key or right button at all).
bool* PolledChangeOf(const RawEvent& r)
{
    switch (r.kind) {
    case MessageKind::KeyDown:
    case MessageKind::KeyUp:
        if (r.scancode == SDL_SCANCODE_UNKNOWN || g_scancodeDown[r.scancode] == (r.kind == MessageKind::KeyDown))
            return nullptr;
        return &g_scancodeChanged[r.scancode];
    case MessageKind::RButtonDown:
    case MessageKind::RButtonUp:
        return g_buttonDown[1] == (r.kind == MessageKind::RButtonDown) ? nullptr : &g_rightButtonChanged;
    default: return nullptr;
    }
}

// The pump answers that nothing waits: the game's frame runs now and sees every change so far.
bool FrameTurn()
{
    std::fill(std::begin(g_scancodeChanged), std::end(g_scancodeChanged), false);
    g_rightButtonChanged = false;
    return false;
}

// Where a window's client area can go on the desktop it opens on: the usable area (without
// panels and docks), less the window's frame once the desktop has told it. Empty when unknown.
SDL_Rect ClientRoom()
{
    SDL_Rect room{0, 0, 0, 0};
    int display = g_window ? SDL_GetWindowDisplayIndex(g_window) : 0;
    if (SDL_GetDisplayUsableBounds(std::max(display, 0), &room) != 0)
        return SDL_Rect{0, 0, 0, 0};
    int top = 0, left = 0, bottom = 0, right = 0;
    if (g_window && SDL_GetWindowBordersSize(g_window, &top, &left, &bottom, &right) == 0) {
        room.x += left;
        room.y += top;
        room.w -= left + right;
        room.h -= top + bottom;
    }
    return room;
}

// Where a window of the mode's size goes. One larger than the desktop would put part of the
// game out of reach: it opens smaller, wholly on the desktop, and shows the picture scaled.
SDL_Rect WindowedPlace(int width, int height)
{
    SDL_Rect room = ClientRoom();
    WindowSize mode{width, height};
    WindowSize fit = FitWindowToDesktop(mode, WindowSize{room.w, room.h});
    if (fit == mode)
        return SDL_Rect{0, 0, width, height};
    return SDL_Rect{room.x, room.y, fit.width, fit.height};
}

void PlaceWindow(int width, int height, bool fullScreen)
{
    g_fullScreen = fullScreen;
    if (fullScreen) {
        SDL_SetWindowFullscreen(g_window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        SDL_SetWindowFullscreen(g_window, 0);
        SDL_SetWindowBordered(g_window, SDL_TRUE);
        SDL_Rect at = WindowedPlace(width, height);
        SDL_SetWindowSize(g_window, at.w, at.h);
        SDL_SetWindowPosition(g_window, at.x, at.y);
    }
}

} // namespace

namespace detail {

SDL_Window* MainSdlWindow() { return g_window; }

bool EnsureSdlVideo()
{
    if (SDL_WasInit(SDL_INIT_VIDEO))
        return true;
    // Our own handlers turn SIGINT and SIGTERM into a close message.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Both hints come before the start of the subsystem, because SDL reads them there.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

} // namespace detail

bool CreateMainWindow(const char* title, int width, int height, bool fullScreen)
{
    InstallCloseSignals();
    if (g_window || !detail::EnsureSdlVideo())
        return g_window != nullptr;
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN;
    if (fullScreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Rect at = fullScreen ? SDL_Rect{0, 0, width, height} : WindowedPlace(width, height);
    g_window = SDL_CreateWindow(title, at.x, at.y, at.w, at.h, flags);
    if (!g_window)
        return false;
    if (!fullScreen)
        PlaceWindow(width, height, false); // again, now that the window's frame is known
    g_fullScreen = fullScreen;
    g_active = true;
    g_queue.clear();
    g_quitEchoesClose = false;
    g_pressAwaitsFrame = false;
    FrameTurn();
    std::fill(std::begin(g_scancodeDown), std::end(g_scancodeDown), false);
    std::fill(std::begin(g_buttonDown), std::end(g_buttonDown), false);
    g_cursorX = width / 2;
    g_cursorY = height / 2;
    g_cursorCounter = 0;
    SDL_StartTextInput();
    return true;
}

void DestroyMainWindow()
{
    if (g_window) {
        SDL_SetRelativeMouseMode(SDL_FALSE);
        SDL_DestroyWindow(g_window);
        g_window = nullptr;
    }
    g_queue.clear();
    g_pressAwaitsFrame = false;
}

void SetMainWindowMode(int width, int height, bool fullScreen)
{
    if (g_window)
        PlaceWindow(width, height, fullScreen);
}

void MinimizeMainWindow()
{
    if (g_window)
        SDL_MinimizeWindow(g_window);
}

void ShowMainWindowNormal()
{
    if (!g_window)
        return;
    SDL_ShowWindow(g_window);
    // Restoring would also undo a maximised window, so it is kept to the minimised case.
    if (SDL_GetWindowFlags(g_window) & SDL_WINDOW_MINIMIZED)
        SDL_RestoreWindow(g_window);
}

void HideMainWindow()
{
    if (g_window)
        SDL_HideWindow(g_window);
}

bool MainWindowMinimized() { return g_window && (SDL_GetWindowFlags(g_window) & SDL_WINDOW_MINIMIZED); }
bool MainWindowFullScreen() { return g_window && g_fullScreen; }
bool MainWindowFocused() { return g_active; }
bool MainWindowClientSize(int& width, int& height)
{
    if (!g_window)
        return false;
    SDL_GetWindowSize(g_window, &width, &height);
    return true;
}
uint32_t MainWindowAwayCount() { return g_awayCount; }

namespace {

void TakeCloseSignal()
{
    if (g_closeSignal) {
        g_closeSignal = 0;
        g_queue.push_back(RawEvent{MessageKind::Close});
    }
}

} // namespace

bool PeekWindowMessage(WindowMessage& out)
{
    TakeCloseSignal();
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            Translate(e);
    }
    if (g_pressAwaitsFrame) {
        g_pressAwaitsFrame = false;
        return FrameTurn();
    }
    if (g_queue.empty())
        return FrameTurn();
    RawEvent r = g_queue.front();
    if (bool* changed = PolledChangeOf(r)) {
        if (*changed)
            return FrameTurn(); // a tap's release, or a second tap, comes after a frame
        *changed = true;
    }
    g_queue.pop_front();
    g_pressAwaitsFrame = r.kind == MessageKind::LButtonDown;
    Apply(r);
    out.kind = r.kind;
    out.wParam = r.kind == MessageKind::KeyDown || r.kind == MessageKind::KeyUp ? static_cast<uint64_t>(r.virtualKey)
                                                                                : r.wParam;
    out.lParam = 0;
    if (r.kind == MessageKind::ActivateApp)
        ApplyMouseCapture();
    return true;
}

void WaitForWindowMessage()
{
    while (g_queue.empty()) {
        TakeCloseSignal();
        if (!g_queue.empty())
            break;
        // A close signal does not wake SDL's wait: look for one a few times a second.
        SDL_Event e;
        if (!SDL_WasInit(SDL_INIT_VIDEO))
            SDL_Delay(100);
        else if (SDL_WaitEventTimeout(&e, 100))
            Translate(e);
    }
}

void PostQuitMessage(int exitCode)
{
    // Goes behind the messages already waiting. A code of -1 fills wParam's 64 bits and gives -1
    // again when cast back to int.
    g_queue.push_back(RawEvent{MessageKind::Quit, SDL_SCANCODE_UNKNOWN, 0, 0, 0, static_cast<uint64_t>(exitCode)});
}

bool IsKeyDown(int vk)
{
    switch (vk) {
    case key::LeftButton: return g_buttonDown[0];
    case key::RightButton: return g_buttonDown[1];
    case key::MiddleButton: return g_buttonDown[2];
    case key::Shift: return IsKeyDown(key::LeftShift) || IsKeyDown(key::RightShift);
    case key::Control: return IsKeyDown(key::LeftControl) || IsKeyDown(key::RightControl);
    case key::Alt: return IsKeyDown(key::LeftAlt) || IsKeyDown(key::RightAlt);
    default: break;
    }
    // Goes through the held scancodes, so a virtual key shared by two keys is down while either
    // is.
    for (int sc = 0; sc < SDL_NUM_SCANCODES; ++sc)
        if (g_scancodeDown[sc] && VirtualKeyOf(static_cast<SDL_Scancode>(sc)) == vk)
            return true;
    return false;
}

void GetCursorPosition(int& x, int& y)
{
    x = g_cursorX;
    y = g_cursorY;
}

void SetCursorPosition(int x, int y)
{
    g_cursorX = x;
    g_cursorY = y;
    ClampCursor();
}

int ShowSystemCursor(bool show)
{
    // Hides add up: after two of them the counter is -2, and it takes two shows to get the cursor
    // back.
    g_cursorCounter += show ? 1 : -1;
    ApplyMouseCapture();
    return g_cursorCounter;
}

namespace inject {

void MouseMove(int dx, int dy) { g_queue.push_back(RawEvent{MessageKind::MouseMove, SDL_SCANCODE_UNKNOWN, 0, dx, dy}); }

void MouseButton(int button, bool down)
{
    static const MessageKind kinds[3][2] = {{MessageKind::LButtonUp, MessageKind::LButtonDown},
                                            {MessageKind::RButtonUp, MessageKind::RButtonDown},
                                            {MessageKind::MButtonUp, MessageKind::MButtonDown}};
    if (button >= 0 && button < 3)
        g_queue.push_back(RawEvent{kinds[button][down ? 1 : 0]});
}

void Wheel(int notches)
{
    // Built as an SDL event so that Translate's scaling, clamping and packing apply; 0 notches
    // queue nothing.
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = notches;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    Translate(e);
}

void Key(int virtualKey, bool down)
{
    RawEvent r{down ? MessageKind::KeyDown : MessageKind::KeyUp};
    r.scancode = ScancodeOf(virtualKey);
    // The message keeps the code as given: injecting key::Shift reports Shift, while the held-key
    // table marks the left shift.
    r.virtualKey = virtualKey;
    g_queue.push_back(r);
}

void Text(const std::string& bytes)
{
    for (unsigned char c : bytes)
        g_queue.push_back(RawEvent{MessageKind::Char, SDL_SCANCODE_UNKNOWN, 0, 0, 0, c});
}

void Close() { g_queue.push_back(RawEvent{MessageKind::Close}); }

// Repeating the present state queues nothing; a gain right after CreateMainWindow is such a
// repeat.
void Focus(bool gained) { QueueActivation(gained); }

} // namespace inject

} // namespace plat
