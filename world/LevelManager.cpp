#include "world/LevelManager.h"

#include "app/LogFile.h"
#include "app/Timer.h"
#include "engine/Camera.h"
#include "engine/LightManager.h"
#include "screens/HutOperations.h"
#include "sound/SoundManager.h"
#include "world/CellManager.h"
#include "world/LevelMeshList.h"
#include "world/LevelStatistics.h"
#include "world/LevelTextureList.h"
#include "world/Player.h"
#include "world/PlayerState.h"
#include "world/RenderWarmUp.h"
#include "world/effects/BonusSistem.h"
#include "world/effects/EffectsManager.h"
#include "world/effects/ShadowPlane.h"

int LevelMusicTheme(int level)
{
    if (level < 1 || level > 11)
        return -1;
    return level >= 9 ? Theme5 : (level + 1) / 2;
}

// The order matters: the texture list reads and rewrites the meshes' materials, and creating
// the start cell's objects reads both.
int LevelManager::Initialaze_Level_Manager()
{
    LogFile::Write("LevelManager", " Initialaze_Level_Manager");
    EffectsManager::Init();
    LevelMeshList::FillLevelMeshList();
    BonusSistem::Init();
    LevelTextureList::LoadLevelTexturelList();
    CellManager::InitCellManager();
    Player::Init();
    Camera::SetCamera(CameraGame);
    LightManager::Init();
    ShadowPlane::Init();
    StartHut();
    // Beyond the build's own steps: every render state play will meet is met once here,
    // unseen, so that no play frame stalls on the renderer's first use of it.
    WarmLevelRenderStates();
    Timer::Reset();
    int theme = LevelMusicTheme(WorkingPlayerState.level);
    if (theme >= 0)
        SoundManager::PlayMusic(theme);
    return 1;
}

int LevelManager::Destroy_Level_Manager()
{
    DestroyOverlay();
    EffectsManager::Destroy();
    ShadowPlane::Destroy();
    Player::Destroy();
    CellManager::DestroyCellManager();
    BonusSistem::Destroy();
    LevelTextureList::DeleteLevelTexturelList();
    LevelMeshList::DeleteLevelMeshList();
    LogLevelStatistics();
    return 1;
}

// The shadow render target is the one resource a reset loses; the whole shadow system goes
// with it, and comes back empty.
int LevelManager::OnDeviceLost()
{
    ShadowPlane::Destroy();
    return 1;
}

int LevelManager::OnDeviceReset()
{
    ShadowPlane::Init();
    ResetHutLayout();
    return 1;
}
