#pragma once
// The game's window, its opening messages already taken, and the pump read the way the main
// loop reads it.
#include "platform/window/Keys.h"
#include "platform/window/Window.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pumptest {

constexpr int kRight = -1; // the right button in the tables, beside the keys

class PumpFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(plat::CreateMainWindow("Orvanel", 640, 480, false));
        UntilEmpty();
    }
    void TearDown() override { plat::DestroyMainWindow(); }

    // The messages of one pass of the main loop: those taken until the pump first answers
    // that none waits, when the game's frame runs.
    static std::vector<plat::MessageKind> UntilEmpty(std::string* typed = nullptr)
    {
        std::vector<plat::MessageKind> kinds;
        plat::WindowMessage m;
        while (plat::PeekWindowMessage(m)) {
            kinds.push_back(m.kind);
            if (typed && m.kind == plat::MessageKind::Char)
                typed->push_back(static_cast<char>(m.wParam));
        }
        return kinds;
    }

    // A key, or the right button for kRight, pressed or let go.
    static void Give(int what, bool down)
    {
        if (what == kRight)
            plat::inject::MouseButton(1, down);
        else
            plat::inject::Key(what, down);
    }

    // As SDL gives a typed key: its press, its text, its release.
    static void PushTypedKey(SDL_Scancode sc, char c)
    {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.scancode = sc;
        SDL_PushEvent(&e);
        e = SDL_Event{};
        e.type = SDL_TEXTINPUT;
        e.text.text[0] = c;
        SDL_PushEvent(&e);
        e = SDL_Event{};
        e.type = SDL_KEYUP;
        e.key.keysym.scancode = sc;
        SDL_PushEvent(&e);
    }
};

} // namespace pumptest
