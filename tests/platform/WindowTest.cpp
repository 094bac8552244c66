// The message pump turns SDL's events into window messages, one event one message, in order.
#include "platform/window/Keys.h"
#include "platform/window/Window.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Gives each test a fresh 640 by 480 window and an emptied queue, so the exact message counts
// below cover only what the test itself pushed.
class PumpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here makes gtest skip the test body, so no test runs without its window.
        ASSERT_TRUE(plat::CreateMainWindow("Orvanel", 640, 480, false));
        Drain();
    }
    void TearDown() override { plat::DestroyMainWindow(); }

    // Stops at the first false from PeekWindowMessage, which need not mean the queue is empty:
    // after a left press the pump reports false once with events still waiting, and a second call
    // picks those up.
    std::vector<plat::WindowMessage> Drain()
    {
        std::vector<plat::WindowMessage> out;
        plat::WindowMessage m;
        while (plat::PeekWindowMessage(m))
            out.push_back(m);
        return out;
    }

    // SDL_PushEvent only queues the event and leaves SDL's own keyboard state alone, so what
    // IsKeyDown reports afterwards has to come from the pump taking the event.
    static void PushKey(SDL_Scancode sc, bool down)
    {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.scancode = sc;
        e.key.keysym.sym = SDL_GetKeyFromScancode(sc);
        SDL_PushEvent(&e);
    }
};

} // namespace

TEST_F(PumpTest, KeysArriveAsVirtualKeyCodesAndArePolled)
{
    // Both Enter keys share one code, function keys count up from F1 (F12 is F1 + 11), and letters
    // and digits use their character's own value.
    struct Case {
        SDL_Scancode scancode;
        int virtualKey;
    } cases[] = {
        {SDL_SCANCODE_BACKSPACE, plat::key::Backspace}, {SDL_SCANCODE_RETURN, plat::key::Enter},
        {SDL_SCANCODE_KP_ENTER, plat::key::Enter},       {SDL_SCANCODE_ESCAPE, plat::key::Escape},
        {SDL_SCANCODE_LEFT, plat::key::Left},            {SDL_SCANCODE_F1, plat::key::F1},
        {SDL_SCANCODE_F12, plat::key::F1 + 11},          {SDL_SCANCODE_A, 'A'},
        {SDL_SCANCODE_0, '0'},                           {SDL_SCANCODE_DELETE, plat::key::Delete},
        {SDL_SCANCODE_PAGEUP, plat::key::PageUp},        {SDL_SCANCODE_RALT, plat::key::RightAlt},
    };
    for (const Case& c : cases) {
        PushKey(c.scancode, true);
        std::vector<plat::WindowMessage> got = Drain();
        ASSERT_EQ(got.size(), 1u) << c.virtualKey;
        EXPECT_EQ(got[0].kind, plat::MessageKind::KeyDown);
        EXPECT_EQ(got[0].wParam, static_cast<uint64_t>(c.virtualKey));
        EXPECT_TRUE(plat::IsKeyDown(c.virtualKey));
        PushKey(c.scancode, false);
        // The release counts only once it is taken; left in the queue it would also make the next
        // row's drain return two messages.
        Drain();
        EXPECT_FALSE(plat::IsKeyDown(c.virtualKey));
    }
    // Right Alt also answers to the general Alt code, but must not show as the left one.
    PushKey(SDL_SCANCODE_RALT, true);
    Drain();
    EXPECT_TRUE(plat::IsKeyDown(plat::key::Alt));
    EXPECT_FALSE(plat::IsKeyDown(plat::key::LeftAlt));
    PushKey(SDL_SCANCODE_RALT, false);
    Drain();
}

TEST_F(PumpTest, TypedTextArrivesOneBytePerMessage)
{
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strcpy(e.text.text, "A\xc3\xa9"); // "Aé": three bytes
    SDL_PushEvent(&e);
    std::vector<plat::WindowMessage> got = Drain();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].wParam, 'A');
    // Bytes above 0x7F must widen unsigned: sign extension would turn 0xC3 into a huge 64-bit
    // value.
    EXPECT_EQ(got[1].wParam, 0xC3u);
    EXPECT_EQ(got[2].wParam, 0xA9u);
    for (const auto& m : got)
        EXPECT_EQ(m.kind, plat::MessageKind::Char);
}

TEST_F(PumpTest, MouseButtonsWheelAndMotion)
{
    int x0, y0;
    plat::SetCursorPosition(400, 300);
    plat::GetCursorPosition(x0, y0);

    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    // Only the relative motion is filled in, so the final position is the start plus the deltas:
    // 400 + 25 = 425 and 300 - 10 = 290.
    e.motion.xrel = 25;
    e.motion.yrel = -10;
    SDL_PushEvent(&e);
    // SDL_Event is a union, so it is cleared before each change of kind; otherwise motion fields
    // would be read as button fields.
    e = SDL_Event{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    SDL_PushEvent(&e);
    e.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&e);
    e = SDL_Event{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = -2;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    SDL_PushEvent(&e);
    e.wheel.y = 1;
    e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    SDL_PushEvent(&e);

    std::vector<plat::WindowMessage> got = Drain();
    // The first drain ends at the press with move and press; the second brings the release and two
    // wheel messages, making five.
    ASSERT_EQ(got.size(), 2u); // the game's frame comes after a left press
    for (const plat::WindowMessage& m : Drain())
        got.push_back(m);
    ASSERT_EQ(got.size(), 5u);
    EXPECT_EQ(got[0].kind, plat::MessageKind::MouseMove);
    EXPECT_EQ(got[1].kind, plat::MessageKind::LButtonDown);
    EXPECT_EQ(got[2].kind, plat::MessageKind::LButtonUp);
    EXPECT_EQ(got[3].kind, plat::MessageKind::MouseWheel);
    // The high 16 bits hold the notches times 120 as a signed value: -2 gives -240, which without
    // the int16_t cast would read as 65296.
    EXPECT_EQ(static_cast<int16_t>(got[3].wParam >> 16), -240);
    EXPECT_EQ(static_cast<int16_t>(got[4].wParam >> 16), -120); // flipped: the sign turns
    int x, y;
    plat::GetCursorPosition(x, y);
    EXPECT_EQ(x, 425);
    EXPECT_EQ(y, 290);
}

TEST_F(PumpTest, EventsThatAreNoWindowMessagesAreNoMessages)
{
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_EXPOSED;
    SDL_PushEvent(&e);
    e.type = SDL_USEREVENT;
    SDL_PushEvent(&e);
    EXPECT_TRUE(Drain().empty());
}

TEST_F(PumpTest, CloseFocusAndQuit)
{
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&e);
    e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    SDL_PushEvent(&e);
    e.window.event = SDL_WINDOWEVENT_CLOSE;
    SDL_PushEvent(&e);
    std::vector<plat::WindowMessage> got = Drain();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].kind, plat::MessageKind::ActivateApp);
    // wParam tells the two ActivateApp cases apart: 0 for focus lost, 1 for focus gained.
    EXPECT_EQ(got[0].wParam, 0u);
    EXPECT_EQ(got[1].wParam, 1u);
    EXPECT_EQ(got[2].kind, plat::MessageKind::Close);

    // PostQuitMessage is what yields Quit; an SDL_QUIT event arrives as Close, as the next test
    // shows.
    plat::PostQuitMessage(0);
    got = Drain();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].kind, plat::MessageKind::Quit);
}

TEST_F(PumpTest, AWindowClosedByItsUserIsOneCloseMessage)
{
    // Closing the last window brings its close event and SDL's quit event after it.
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_CLOSE;
    SDL_PushEvent(&e);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // The close event absorbs just the one quit that follows it, so the same quit pushed again
    // below produces its own Close.
    std::vector<plat::WindowMessage> got = Drain();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].kind, plat::MessageKind::Close);

    // A quit of its own (the session ends) still closes.
    SDL_PushEvent(&quit);
    got = Drain();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].kind, plat::MessageKind::Close);
}

TEST_F(PumpTest, CursorCounterAndClamp)
{
    // Each call returns the new count, here 0 to -1 to -2 and back; the calls are balanced so the
    // counter ends where it began.
    EXPECT_EQ(plat::ShowSystemCursor(false), -1);
    EXPECT_EQ(plat::ShowSystemCursor(false), -2);
    EXPECT_EQ(plat::ShowSystemCursor(true), -1);
    EXPECT_EQ(plat::ShowSystemCursor(true), 0);
    plat::SetCursorPosition(-50, 100000);
    int x, y;
    plat::GetCursorPosition(x, y);
    EXPECT_EQ(x, 0);
    EXPECT_GT(y, 0);
    EXPECT_LT(y, 100000);
}

TEST_F(PumpTest, KeysHeldWhenTheFocusGoesAreReleasedInOrder)
{
    plat::inject::Key(plat::key::Escape, true);
    plat::inject::Focus(false);
    plat::WindowMessage m;
    // Messages are taken singly, not drained, because the key state has to be checked between the
    // two.
    ASSERT_TRUE(plat::PeekWindowMessage(m));
    EXPECT_EQ(m.kind, plat::MessageKind::KeyDown);
    EXPECT_TRUE(plat::IsKeyDown(plat::key::Escape)); // down until the focus loss is taken
    ASSERT_TRUE(plat::PeekWindowMessage(m));
    EXPECT_EQ(m.kind, plat::MessageKind::ActivateApp);
    // Taking the focus loss clears the held key by itself, with no KeyUp message in between.
    EXPECT_FALSE(plat::IsKeyDown(plat::key::Escape));
    plat::inject::Focus(true);
    Drain();
}
