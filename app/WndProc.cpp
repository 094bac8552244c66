/*
 * Turns window messages into flags and name text for a later frame to read. RunMainLoop passes
 * queued messages here before it runs an idle pass, so several can arrive between two frames: a
 * latch tells that something happened, not how often. Quit ends the loop there and does not reach
 * this function.
 */
#include "app/WndProc.h"

#include "app/MainLoopFlags.h"
#include "platform/window/Keys.h"

#include <algorithm>

namespace {
constexpr int kNameLimit = 12;
}

int64_t WndProc(const plat::WindowMessage& message)
{
    using plat::MessageKind;
    switch (message.kind) {
    case MessageKind::Close:
        plat::ShowSystemCursor(true);
        plat::HideMainWindow();
        plat::PostQuitMessage(0);
        return 0;
    case MessageKind::ActivateApp:
        // At 0 the main loop skips frames and rests until another message comes.
        AppActive = (message.wParam == 1 || message.wParam == 2) ? 1 : 0;
        return 0;
    case MessageKind::KeyDown:
        // Deletion is done here because the Char case refuses codes below 32.
        if (message.wParam == plat::key::Backspace && NameEntryActive == 1) {
            NameEntryLength = std::clamp(NameEntryLength, 0, kNameLimit);
            if (NameEntryLength > 0)
                --NameEntryLength;
            NameEntryText[NameEntryLength] = '\0';
        }
        return 0;
    case MessageKind::Char:
        if (NameEntryActive == 1) {
            // The length is the menu's too: never trust it as an index.
            NameEntryLength = std::clamp(NameEntryLength, 0, kNameLimit);
            // Read as a signed byte: codes 32..127 are taken, 128..255 are negative and refused.
            if (static_cast<signed char>(message.wParam & 0xFF) > 31 && NameEntryLength < kNameLimit) {
                NameEntryText[NameEntryLength] = static_cast<char>(message.wParam & 0xFF);
                // At most the last character lands at index 11 and this terminator at 12, inside
                // the 16 bytes.
                NameEntryText[NameEntryLength + 1] = '\0';
                ++NameEntryLength;
            }
        }
        return 0;
    case MessageKind::LButtonDown:
        MouseLeftDown = 1;
        return 0;
    case MessageKind::LButtonUp:
        MouseLeftUp = 1;
        return 0;
    case MessageKind::RButtonDown:
        return 0;
    case MessageKind::RButtonUp:
        MouseRightUp = 1;
        return 0;
    case MessageKind::MouseWheel: {
        // The signed cast keeps direction: 0xFF88 becomes -120, not 65416, which would count as
        // forward.
        auto delta = static_cast<int16_t>((message.wParam >> 16) & 0xFFFF);
        if (delta > 0)
            MouseWheelUp = 1;
        else if (delta < 0)
            MouseWheelDown = 1;
        return 0;
    }
    default:
        return 0; // what the default handling of these messages does matters to no one here
    }
}
