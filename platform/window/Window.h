#pragma once
// The one game window, its message pump and its input. The pump hands the game's window
// procedure one message per SDL event that corresponds to a window message, in order.
#include <cstdint>
#include <string>

namespace plat {

enum class MessageKind {
    Close,       // the window's close button, SIGINT or SIGTERM
    Quit,        // posted by PostQuitMessage; ends the main loop
    ActivateApp, // wParam 1 gained focus, 0 lost it (or minimised)
    KeyDown,     // wParam: virtual-key code
    KeyUp,       // wParam: virtual-key code
    Char,        // wParam: one byte of typed text
    MouseMove,
    LButtonDown,
    LButtonUp,
    RButtonDown,
    RButtonUp,
    MButtonDown,
    MButtonUp,
    MouseWheel, // high word of wParam: the signed delta, 120 a notch
};

struct WindowMessage {
    MessageKind kind;
    uint64_t wParam = 0;
    int64_t lParam = 0;
};

// Opens the window: windowed, its client area exactly width x height; full screen, the
// desktop's full-screen window. The window can be drawn into by the 3D device.
bool CreateMainWindow(const char* title, int width, int height, bool fullScreen);
void DestroyMainWindow();

// Style and size change (the full-screen switch and the video-mode change).
void SetMainWindowMode(int width, int height, bool fullScreen);
void MinimizeMainWindow();
void ShowMainWindowNormal();
void HideMainWindow();
bool MainWindowMinimized();
bool MainWindowFullScreen();
// The window's client area in pixels; false without a window.
bool MainWindowClientSize(int& width, int& height);
bool MainWindowFocused();
// Counts the times the window went away (minimised, or full screen and lost the focus): a
// full-screen picture is lost then, and the 3D device must be reset before it draws again.
uint32_t MainWindowAwayCount();

// Takes the next waiting message, without blocking; false when none waits. Right after a left
// press it answers false once whatever waits, so the game's frame runs with the press as the
// last thing that happened: the cursor where it was made, the button still down. A key or the
// right button changes at most once between two false answers: a release (or a press) behind
// a change not yet seen by a frame waits for the next, so a tap quicker than a frame is seen.
bool PeekWindowMessage(WindowMessage& out);
// Blocks until a message waits: an event, an injected one or a close signal.
void WaitForWindowMessage();
void PostQuitMessage(int exitCode);

// "Down now", after the messages taken so far.
bool IsKeyDown(int virtualKey);

// The system cursor, a virtual position moved by relative mouse motion.
void GetCursorPosition(int& x, int& y);
void SetCursorPosition(int x, int y);
// Counter semantics: each hide lowers, each show raises; shown while the counter is >= 0.
int ShowSystemCursor(bool show);

// Input as a player would give it, for tests: goes through the same path as real events
// and arrives as messages in the order injected.
namespace inject {
void MouseMove(int dx, int dy);
void MouseButton(int button, bool down); // 0 left, 1 right, 2 middle
void Wheel(int notches);                 // positive: turned forward
void Key(int virtualKey, bool down);
void Text(const std::string& bytes);
void Close();
void Focus(bool gained);
} // namespace inject

} // namespace plat
