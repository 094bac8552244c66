/*
 * Moves the overlay state on once per UpdateOverlay call, and lets clicks, hints and the Escape
 * key change it in between. An opening or closing state lasts one call: it creates or deletes its
 * object, then passes to the state that follows. StartHut has to come first, because it sets the
 * state and readies HutPanel, which shows the small help, the way choice and the hints.
 * DrawOverlay goes by the two object pointers rather than by the state, so they must be null
 * whenever no object exists.
 */
#include "screens/Overlay.h"

#include "platform/window/Keys.h"
#include "platform/window/Window.h"
#include "screens/GameShop.h"
#include "screens/Hut.h"
#include "screens/InGameMenu.h"
#include "world/CellManager.h"
#include "world/PlayerState.h"
#include "world/ScreenFlags.h"

#include <new>

int EscapeLatch = 0;
InGameMenu* ActiveInGameMenu = nullptr;
GameShop* ActiveGameShop = nullptr;

const char* const HintPicturePaths[HintPictureCount] = {
    "DATA/HUT/helpful_01.dds",
    "DATA/HUT/helpful_02.dds",
    "DATA/HUT/helpful_03.dds",
};

namespace {

constexpr int kFirstStartLevel = 1;
constexpr int kFirstStartCell = 2;

bool IsHint(int state) { return state >= OverlayFirstHint && state <= OverlayLastHint; }

// Returns a reference so that callers can clear the flag as well as read it. The number must
// already be a hint: 4 maps to index 0 and 10 to index 6.
int& HintPending(int hint) { return WorkingPlayerState.hintPending[hint - OverlayFirstHint]; }

void CloseInGameMenu()
{
    if (ActiveInGameMenu) {
        ActiveInGameMenu->Destroy();
        delete ActiveInGameMenu;
    }
    // Cleared so that a second call, such as DestroyOverlay after a normal close, finds nothing to
    // delete.
    ActiveInGameMenu = nullptr;
}

void CloseGameShop()
{
    if (ActiveGameShop) {
        ActiveGameShop->Destroy();
        delete ActiveGameShop;
    }
    ActiveGameShop = nullptr;
}

// The state the Escape edge moves a state on to; the state itself where Escape does nothing.
int AfterEscape(int state)
{
    // The opening and closing states fall to the default, so Escape cannot cut short a creation or
    // deletion.
    switch (state) {
    case OverlayPlay: return OverlayOpenInGameMenu;
    case OverlayInGameMenu: return OverlayCloseInGameMenu;
    case OverlayShop: return OverlayCloseShop;
    default: return state;
    }
}

} // namespace

const char* HintPicturePath(int hint)
{
    switch (hint) {
    case OverlayHint5: return HintPicturePaths[1];
    case OverlayHint6: return HintPicturePaths[2];
    default: return HintPicturePaths[0];
    }
}

int StartHut()
{
    // Both must match: a start on level 1 from any other cell goes straight to play.
    const bool newGame =
        WorkingPlayerState.level == kFirstStartLevel && WorkingPlayerState.startCell == kFirstStartCell;
    OverlayState = newGame ? OverlaySmallHelp : OverlayPlay;
    BossBarVisible = 0;
    HutPanel.Initialize();
    // An Escape still held from before the level must be released before it can open the menu.
    EscapeLatch = 0;
    return 1;
}

int ResetHutLayout()
{
    HutPanel.Layout();
    HutPanel.UploadVertices();
    if (ActiveInGameMenu)
        ActiveInGameMenu->Layout();
    return 1;
}

int UpdateOverlay()
{
    const bool escapeDown = plat::IsKeyDown(plat::key::Escape);
    if (!escapeDown)
        EscapeLatch = 1;

    // Kept for the whole call, so Escape is judged by the state the frame began in. A press in
    // play writes 12; the next call creates the menu and writes 13, and only the call after that
    // can close it.
    const int state = OverlayState;
    switch (state) {
    case OverlayPlay:
    case OverlaySmallHelp:
    case OverlayWayChoice:
        HutPanel.Update();
        break;
    case OverlayOpenInGameMenu:
        // Should there be no memory for it, the state still moves on: Escape leads back to play.
        ActiveInGameMenu = new (std::nothrow) InGameMenu();
        if (ActiveInGameMenu)
            ActiveInGameMenu->Initialize();
        OverlayState = OverlayInGameMenu;
        break;
    case OverlayInGameMenu:
        if (ActiveInGameMenu)
            ActiveInGameMenu->Update();
        break;
    case OverlayCloseInGameMenu:
        CloseInGameMenu();
        OverlayState = OverlayPlay;
        break;
    case OverlayOpenShop:
        ActiveGameShop = new (std::nothrow) GameShop();
        if (ActiveGameShop)
            ActiveGameShop->Initialize();
        OverlayState = OverlayShop;
        break;
    case OverlayShop:
        if (ActiveGameShop)
            ActiveGameShop->Update();
        break;
    case OverlayCloseShop:
        CloseGameShop();
        OverlayState = OverlayPlay;
        break;
    default:
        if (IsHint(state))
            HutPanel.Update();
        break;
    }

    // Holding the key acts once: it acts again only after a release seen at a frame's start.
    const int next = AfterEscape(state);
    // The latch is spent only where Escape really moves the state on.
    if (next != state && escapeDown && EscapeLatch == 1) {
        EscapeLatch = 0;
        OverlayState = next;
    }
    return 1;
}

int DrawOverlay()
{
    HutPanel.Draw();
    if (ActiveInGameMenu)
        ActiveInGameMenu->Draw();
    if (ActiveGameShop)
        ActiveGameShop->Draw();
    return 1;
}

int DestroyOverlay()
{
    HutPanel.Destroy();
    CloseInGameMenu();
    CloseGameShop();
    return 1;
}

int ShowHint(int hint)
{
    // The range test must come first, because HintPending uses the number as an array index.
    if (!IsHint(hint) || WorkingPlayerState.hintsEnabled == 0 || HintPending(hint) == 0)
        return 1;
    OverlayState = hint;
    HutPanel.LoadHintTexture();
    return 0;
}

int OverlayClickAction(int widget)
{
    const int state = OverlayState;
    if (state == OverlaySmallHelp) {
        if (widget == HutOk)
            OverlayState = OverlayPlay;
    } else if (state == OverlayWayChoice) {
        if (widget >= HutWayLeft && widget <= HutWayRight) {
            // Straight gives 0, and the other ways give their signed distance from it.
            LaneShiftDirection.x = static_cast<float>(widget - HutWayStraight);
            ScrollingEnabled = 1;
            OverlayState = OverlayPlay;
        }
    } else if (IsHint(state)) {
        PlayerState& s = WorkingPlayerState;
        if (widget == HutOk) {
            // The state is itself the hint number, so it picks the flag. It is cleared before the
            // sum below, so the hint just acknowledged counts as done.
            HintPending(state) = 0;
            // Once the three timed hints are acknowledged, hints end for the player.
            if (HintPending(OverlayHint4) + HintPending(OverlayHint5) + HintPending(OverlayHint6) == 0)
                s.hintsEnabled = 0;
            OverlayState = OverlayPlay;
        } else if (widget == HutStarButton) {
            // Only flips the setting; the hint stays open until OK is clicked.
            s.hintsEnabled = s.hintsEnabled == 1 ? 0 : 1;
        }
    }
    return 1;
}
