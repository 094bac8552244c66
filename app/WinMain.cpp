#include "app/WinMain.h"

#include "app/Application.h"
#include "app/LogFile.h"
#include "app/Options.h"
#include "app/Timer.h"
#include "app/WndProc.h"
#include "engine/Graphics.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/InstanceGuard.h"
#include "platform/system/Launcher.h"
#include "platform/system/MessageBox.h"
#include "platform/system/Paths.h"
#include "platform/window/Window.h"
#include "world/LevelData.h"
#include "world/Player.h"
#include "world/ProfileFile.h"

#include <cstdio>
#include <string>

namespace {

// Kept from the last message handled, the quit message included, whose value becomes the exit
// code.
uint64_t g_lastWParam = 0;
bool g_quitMessageSeen = false;

bool CanOpen(const char* path)
{
    std::FILE* f = plat::OpenFile(path, "rb");
    if (!f)
        return false;
    std::fclose(f);
    return true;
}

// A save killed before its rename leaves its hidden temporary file beside the one it saves;
// only this one running game saves there, so whatever such file is there now is a leftover.
void RemoveSaveLeftovers()
{
    plat::RemoveLeftoverTemporaries(OptionsFileName);
    plat::RemoveLeftoverTemporaries(ProfileFileName);
    std::string name;
    for (int level = 0; LevelData::EnvFileName(level, name); ++level) {
        plat::RemoveLeftoverTemporaries(name);
        if (LevelData::EnemyFileName(level, name))
            plat::RemoveLeftoverTemporaries(name);
    }
}

// Raises QuitRequested too, so a main loop entered after a failed start ends at once.
StartResult StartupFailure(const char* caption)
{
    plat::ShowMessageBox("DirectX 8 error", caption);
    QuitRequested = 1;
    return StartResult::Failed;
}

} // namespace

StartResult StartGame(bool takeInstanceGuard)
{
    if (takeInstanceGuard && !plat::AcquireInstanceGuard("Orvanel"))
        return StartResult::AlreadyRunning;

    QuitRequested = 0;
    AppActive = 1;
    g_lastWParam = 0;
    g_quitMessageSeen = false;
    LogFile::Open("LogFile.txt");
    RemoveSaveLeftovers();

    Graphics::InitVideoModes();
    Graphics::LoadOptions();

    MsgHiveGrew = MsgExpertShot = MsgBestPollinator = MsgBestHoneyCollector = MsgWarning = 0;
    QuitRequested = 0;
    NameEntryActive = 0;

    const VideoMode& row = VideoModes[GameOptions.videoMode];
    plat::CreateMainWindow("Orvanel", static_cast<int>(row.width), static_cast<int>(row.height),
                           GameOptions.fullScreen == 1);
    plat::ShowMainWindowNormal();
    plat::ShowSystemCursor(false);
    LogFile::Write("Init  Windows", " ");

    if (!Graphics::InitDirectX8())
        return StartupFailure("Programm need  DirectX8.1");
    if (!Graphics::InitD3DDevice())
        return StartupFailure("DirectX 8 Device was not initialize");

    Application::InitGame();
    Timer::Init();
    return StartResult::Running;
}

void RunMainLoop(MainLoopObserver* observer)
{
    while (QuitRequested == 0) {
        plat::WindowMessage message;
        if (plat::PeekWindowMessage(message)) {
            g_lastWParam = message.wParam;
            if (message.kind == plat::MessageKind::Quit) {
                g_quitMessageSeen = true;
                QuitRequested = 1;
                break;
            }
            WndProc(message);
            continue;
        }
        // No frame runs while the game is inactive: rather than spin, rest until a message
        // comes. The idle pass after it still ticks, so the first frame back measures only
        // the last pass and not the rest.
        if (AppActive == 0) {
            if (observer && !observer->BeforeWait())
                return;
            plat::WaitForWindowMessage();
        }
        if (observer && !observer->BeforeIdlePass())
            return;
        Timer::Tick();
        bool frameRan = AppActive != 0;
        if (frameRan)
            Application::RunFrame();
        if (observer)
            observer->AfterIdlePass(frameRan);
        // A press is the frame's to see, whatever came after it in the queue; then it is gone.
        if (frameRan)
            MouseLeftDown = 0;
    }
}

int ShutdownGame()
{
    Application::DestroyGame();
    // Done before the log closes, because a failed save is written there.
    Graphics::SaveOptions();
    Graphics::ReleaseDirectX();
    LogFile::Close();

    if (CanOpen("play.url"))
        plat::OpenUrlFile("play.url");
    // A program named by the data is never started; the log is closed by now.
    if (CanOpen("fscommand/plexa.exe"))
        std::fprintf(stderr, "Orvanel: \"fscommand/plexa.exe\" is present; programs named by the data are not started\n");

    plat::DestroyMainWindow();
    plat::ReleaseInstanceGuard();
    // Leaving through the quit state ends with 0, whatever the last message was.
    return g_quitMessageSeen ? static_cast<int>(g_lastWParam) : 0;
}

int WinMain()
{
    StartResult started = StartGame();
    if (started == StartResult::AlreadyRunning)
        std::fprintf(stderr, "Orvanel: the game is already running on this display (one copy runs per player and display)\n");
    if (started != StartResult::Running)
        return 0;
    RunMainLoop();
    return ShutdownGame();
}
