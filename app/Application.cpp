#include "app/Application.h"

#include "app/Options.h"
#include "app/Timer.h"
#include "app/WinMain.h"
#include "engine/Graphics.h"
#include "engine/LightManager.h"
#include "platform/system/FreedMemory.h"
#include "platform/window/Keys.h"
#include "platform/window/Window.h"
#include "screens/Intro.h"
#include "screens/Menu.h"
#include "screens/Overlay.h"
#include "sound/SoundManager.h"
#include "world/CellManager.h"
#include "world/LevelManager.h"
#include "world/Player.h"
#include "world/PlayerState.h"
#include "world/ProfileFile.h"
#include "world/RenderWarmUp.h"
#include "world/SceneDrawing.h"
#include "world/ScreenFlags.h"
#include "world/editor/Editor.h"
#include "world/effects/BonusSistem.h"
#include "world/effects/EffectsManager.h"

#include <algorithm>

namespace {
constexpr double IntroWarmingMsPerFrame = 20;
// Whether freed memory was returned since the menu was made, and on which page.
bool menuMemoryReturned = false;
int menuMemoryPage = 0;
}

int AltEnterArmed = 0;
Intro* ActiveIntro = nullptr;
Menu* ActiveMenu = nullptr;
LevelManager* ActiveLevelManager = nullptr;
Editor* ActiveEditor = nullptr;

float Application::playTime = 0.0f;

namespace {

// The level is built again from the editor faster than a key is let go: the Backspace that
// left the editor opens it again only once it has been seen up in play.
bool backspaceHeldFromEditor = false;

// The longest step the world takes in one frame. A stall (a debugger, a suspended laptop)
// would otherwise throw the bee, the shots and the debris through what they should hit or
// past the cells being updated; the frame timer itself keeps real time.
constexpr float LongestWorldStep = 0.1f;

void ReleaseIntro()
{
    if (!ActiveIntro)
        return;
    ActiveIntro->Destroy();
    delete ActiveIntro;
    ActiveIntro = nullptr;
}

void DestroyLevelManager()
{
    if (!ActiveLevelManager)
        return;
    ActiveLevelManager->Destroy_Level_Manager();
    delete ActiveLevelManager;
    ActiveLevelManager = nullptr;
}

} // namespace

int Application::InitGame()
{
    AppState = AppStateId::CreateIntro;
    LoadProfileFile();
    SoundManager::Init();
    playTime = 0.0f;
    return 1;
}

void Application::ResetDevice()
{
    if (ActiveLevelManager)
        ActiveLevelManager->OnDeviceLost();
    Graphics::ResizeWindow();
    ResetRequested = 0;
    LightManager::Init();
    if (ActiveMenu)
        ActiveMenu->BuildPages();
    if (ActiveLevelManager)
        ActiveLevelManager->OnDeviceReset();
    Timer::Reset();
}

void Application::PlayFrame()
{
    bool backspace = plat::IsKeyDown(plat::key::Backspace);
    if (!backspace)
        backspaceHeldFromEditor = false;
    if (backspace && !backspaceHeldFromEditor)
        AppState = AppStateId::CreateEditor;
    if (OverlayState == OverlayPlay) {
        float realSeconds = FrameSeconds;
        FrameSeconds = std::min(FrameSeconds, LongestWorldStep);
        CellManager::Update();
        Player::Update();
        EffectsManager::Update();
        BonusSistem::Update();
        if (WorkingPlayerState.hintsEnabled == 1) {
            playTime += FrameSeconds;
            // A fork or the shop point may have opened an overlay in this update: a hint then
            // waits, or it would take the overlay's place. hintPending[0] is hint 4; each test
            // stands on its own, so the last that holds wins.
            if (OverlayState == OverlayPlay) {
                if (WorkingPlayerState.hintPending[0] == 1 && playTime > 20.0f)
                    ShowHint(OverlayHint4);
                if (WorkingPlayerState.hintPending[1] == 1 && playTime > 40.0f)
                    ShowHint(OverlayHint5);
                if (WorkingPlayerState.hintPending[2] == 1 && playTime > 60.0f)
                    ShowHint(OverlayHint6);
            }
        }
        FrameSeconds = realSeconds;
    }
    UpdateOverlay();
    RenderGameFrame();
}

int Application::RunFrame()
{
    gfx::Result level = Device ? Device->TestCooperativeLevel() : gfx::Ok;
    if (level == gfx::DeviceLost)
        return 0;
    if (level == gfx::DeviceNotReset)
        ResetRequested = 1;

    if (!plat::IsKeyDown(plat::key::RightAlt))
        AltEnterArmed = 1;
    if (plat::IsKeyDown(plat::key::Enter) && plat::IsKeyDown(plat::key::RightAlt) && AltEnterArmed == 1) {
        AltEnterArmed = 0;
        ResetRequested = 1;
        GameOptions.fullScreen = GameOptions.fullScreen == 1 ? 0 : 1;
    }

    if (ResetRequested != 0)
        ResetDevice();

    switch (AppState) {
    case AppStateId::CreateIntro:
        ActiveIntro = new Intro();
        ActiveIntro->Initialize();
        AppState = AppStateId::RunIntro;
        break;
    case AppStateId::RunIntro:
        if (ActiveIntro) {
            ActiveIntro->Frame();
            ActiveIntro->Render();
        }
        // The intro's seconds are time for the renderer's code of the first level, a slice a frame.
        WarmPlayRenderStatesAhead(IntroWarmingMsPerFrame);
        break;
    case AppStateId::DestroyIntro:
        WarmPlayRenderStatesAhead(0); // what a short intro left
        ReleaseIntro();
        MenuPage = MenuPageMain;
        AppState = AppStateId::CreateMenu;
        break;
    case AppStateId::CreateMenu:
        if (!ActiveMenu) {
            ActiveMenu = new Menu();
            ActiveMenu->InitialazeMenu();
            menuMemoryReturned = false;
        }
        AppState = AppStateId::RunMenu;
        break;
    case AppStateId::RunMenu:
        if (ActiveMenu) {
            ActiveMenu->Frame();
            // By the menu's first frame the intro's or the level's memory is freed, the menu's
            // pictures are loaded and the renderer's code for them built (whose working memory
            // is freed again): the freed pages among the live blocks would otherwise stay
            // resident. So again by the first frame of each page: the pictures it loads or
            // draws first are then loaded and uploaded, their copies let go.
            if (!menuMemoryReturned || MenuPage != menuMemoryPage) {
                plat::ReturnFreedMemory();
                menuMemoryReturned = true;
                menuMemoryPage = MenuPage;
            }
        }
        break;
    case AppStateId::DestroyMenu:
        if (ActiveMenu) {
            ActiveMenu->DestroyMenu();
            delete ActiveMenu;
            ActiveMenu = nullptr;
        }
        AppState = AppStateId::CreateLevel;
        break;
    case AppStateId::CreateLevel:
        if (!ActiveLevelManager) {
            ActiveLevelManager = new LevelManager();
            ActiveLevelManager->Initialaze_Level_Manager();
            CellManager::Update();
            Player::Update();
        }
        AppState = AppStateId::PlayLevel;
        break;
    case AppStateId::PlayLevel:
        PlayFrame();
        break;
    case AppStateId::DestroyLevel:
        DestroyLevelManager();
        SoundManager::StopAllSounds();
        AppState = AppStateId::CreateMenu;
        break;
    case AppStateId::CreateEditor:
        ActiveEditor = new Editor();
        ActiveEditor->EnableEditMode();
        AppState = AppStateId::RunEditor;
        break;
    case AppStateId::RunEditor:
        if (ActiveEditor)
            ActiveEditor->UpdateEditor();
        break;
    case AppStateId::DestroyEditor:
        if (ActiveEditor) {
            ActiveEditor->DisableEditMode();
            delete ActiveEditor;
            ActiveEditor = nullptr;
        }
        DestroyLevelManager();
        backspaceHeldFromEditor = true;
        AppState = AppStateId::CreateLevel;
        break;
    case AppStateId::Quit:
        QuitRequested = 1;
        break;
    default:
        return 0;
    }
    return 1;
}

int Application::DestroyGame()
{
    SaveProfileFile();
    SoundManager::Release();
    // An intro closed before its end has nothing to keep, but its pictures and its quad are
    // the device's memory until it is destroyed.
    ReleaseIntro();
    StopRenderWarmUp();
    if (ActiveMenu) {
        ActiveMenu->DestroyMenu();
        delete ActiveMenu;
        ActiveMenu = nullptr;
    }
    // Closing the window in the editor keeps the edits: it is left as Backspace leaves it,
    // while the level it saves from is still loaded.
    if (ActiveEditor) {
        ActiveEditor->DisableEditMode();
        delete ActiveEditor;
        ActiveEditor = nullptr;
    }
    DestroyLevelManager();
    return 1;
}
