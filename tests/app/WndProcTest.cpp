/*
 * Hands single messages straight to WndProc and checks the globals they leave behind. No main loop
 * runs here, so nothing clears the mouse latches between messages, and each test sets the globals
 * it relies on and puts back those that could disturb a later one. The name entry tests share a
 * fixture that opens an empty entry; the others cover mouse buttons, wheel and activation.
 */
#include "app/WinMain.h"
#include "app/WndProc.h"
#include "platform/window/Keys.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using plat::MessageKind;

int64_t Send(MessageKind kind, uint64_t wParam = 0) { return WndProc(plat::WindowMessage{kind, wParam, 0}); }

// The delta travels in bits 16 to 31 of wParam. The step through uint16_t keeps a negative one
// from spreading into the higher bits: -120 becomes 0xFF88, then 0xFF880000.
void Wheel(int delta) { Send(MessageKind::MouseWheel, static_cast<uint64_t>(static_cast<uint16_t>(delta)) << 16); }

class NameEntry : public ::testing::Test {
protected:
    void SetUp() override
    {
        NameEntryActive = 1;
        NameEntryLength = 0;
        std::memset(NameEntryText, 0, sizeof NameEntryText);
    }
    // Closes the entry so that keys sent by later tests are not taken as name text.
    void TearDown() override { NameEntryActive = 0; }
};

} // namespace

TEST_F(NameEntry, TakesTwelvePrintableCharactersAtMost)
{
    // Thirteen letters: the M finds the entry full and is dropped.
    for (char c : std::string("ABCDEFGHIJKLM"))
        Send(MessageKind::Char, static_cast<unsigned char>(c));
    EXPECT_EQ(NameEntryLength, 12);
    EXPECT_STREQ(NameEntryText, "ABCDEFGHIJKL");
}

TEST_F(NameEntry, CharacterCodes)
{
    struct Case {
        unsigned code;
        bool taken;
    } cases[] = {{31, false}, {32, true}, {65, true}, {126, true}, {127, true}, {128, false}, {200, false},
                 {255, false}, {8, false}, {13, false}, {0, false}};
    for (const Case& c : cases) {
        NameEntryLength = 0;
        NameEntryText[0] = '\0';
        Send(MessageKind::Char, c.code);
        EXPECT_EQ(NameEntryLength, c.taken ? 1 : 0) << c.code;
    }
}

TEST_F(NameEntry, BackspaceShortensAndStopsAtEmpty)
{
    Send(MessageKind::Char, 'A');
    Send(MessageKind::Char, 'B');
    Send(MessageKind::KeyDown, plat::key::Backspace);
    EXPECT_EQ(NameEntryLength, 1);
    EXPECT_STREQ(NameEntryText, "A");
    Send(MessageKind::KeyDown, plat::key::Backspace);
    // One more than there are letters: the length must stay 0 and not go to -1.
    Send(MessageKind::KeyDown, plat::key::Backspace);
    EXPECT_EQ(NameEntryLength, 0);
    EXPECT_STREQ(NameEntryText, "");
}

TEST_F(NameEntry, ALengthOutOfRangeIsNeverUsedAsAnIndex)
{
    // 40 is brought back to 12, a full entry, so the Z is not added. Below, -5 becomes 0, and the
    // next Z lands in the first place.
    NameEntryLength = 40;
    Send(MessageKind::Char, 'Z');
    EXPECT_EQ(NameEntryLength, 12);
    NameEntryLength = -5;
    Send(MessageKind::KeyDown, plat::key::Backspace);
    EXPECT_EQ(NameEntryLength, 0);
    Send(MessageKind::Char, 'Z');
    EXPECT_EQ(NameEntryLength, 1);
    EXPECT_STREQ(NameEntryText, "Z");
}

TEST_F(NameEntry, NothingIsTakenWhileTheEntryIsClosed)
{
    NameEntryActive = 0;
    Send(MessageKind::Char, 'A');
    Send(MessageKind::KeyDown, plat::key::Backspace);
    EXPECT_EQ(NameEntryLength, 0);
}

// The press is the next frame's: no message after it, not even its own release, takes it
// back (the main loop clears it once a frame has run).
TEST(WndProc, APressStaysWhateverMessagesFollowIt)
{
    MouseLeftDown = 0;
    MouseLeftUp = MouseRightUp = 0;
    Send(MessageKind::LButtonDown);
    EXPECT_EQ(MouseLeftDown, 1);
    Send(MessageKind::MouseMove);
    Send(MessageKind::LButtonUp);
    Send(MessageKind::RButtonDown);
    Send(MessageKind::RButtonUp);
    Send(MessageKind::KeyDown, 'A');
    Send(MessageKind::KeyUp, 'A');
    Wheel(120);
    EXPECT_EQ(MouseLeftDown, 1);
    EXPECT_EQ(MouseLeftUp, 1); // latches stay until their consumer clears them
    EXPECT_EQ(MouseRightUp, 1);
    MouseLeftDown = MouseLeftUp = MouseRightUp = MouseWheelUp = 0;
}

TEST(WndProc, WheelSetsOneLatchPerDirection)
{
    MouseWheelUp = MouseWheelDown = 0;
    // Two notches of 120 in one message still set the latch to 1; it does not count them.
    Wheel(240);
    EXPECT_EQ(MouseWheelUp, 1);
    EXPECT_EQ(MouseWheelDown, 0);
    Wheel(-120);
    EXPECT_EQ(MouseWheelDown, 1);
    MouseWheelUp = MouseWheelDown = 0;
    Wheel(0);
    EXPECT_EQ(MouseWheelUp + MouseWheelDown, 0);
}

TEST(WndProc, Activation)
{
    // 1 and 2 mean active, 0 and 3 inactive, so a plain test for nonzero would get 3 wrong.
    for (auto [wParam, active] : {std::pair{0u, 0}, std::pair{1u, 1}, std::pair{2u, 1}, std::pair{3u, 0}}) {
        Send(MessageKind::ActivateApp, wParam);
        EXPECT_EQ(AppActive, active) << wParam;
    }
    // The last case leaves 0, so the active state is put back for later tests.
    AppActive = 1;
}
