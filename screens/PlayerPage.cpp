/*
 * Draws the current player's page afresh each frame and turns clicks into page changes, profile
 * changes or a level start. A pending level-end message takes the page over: it is drawn last, and
 * input goes to its OK button alone until its flag is cleared. A level start has two halves: the
 * input side prepares WorkingPlayerState and sets startLevel, then a draw with no message pending
 * shows the loading picture and moves AppState on. CurrentProfile is the stored player and
 * WorkingPlayerState the copy a level starts from, so the order of the calls that pass data
 * between them matters.
 */
#include "screens/PlayerPage.h"

#include "app/AppState.h"
#include "app/InputLatches.h"
#include "platform/window/Keys.h"
#include "platform/window/Window.h"
#include "screens/Menu.h"
#include "screens/SelectPlayerPage.h"
#include "world/HoneyThresholds.h"
#include "world/LevelIni.h"
#include "world/Player.h"
#include "world/PlayerState.h"
#include "world/ProfileFile.h"
#include "world/SaturatingMath.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr float kHoneyBarLeft = -375.0f, kHoneyBarWidth = 750.0f, kHoneyBarY = 238.0f;
// Segment k fills the gap between weapon icons k and k + 1: the first runs from -312 to -206,
// between icons centred at -344 and -175.
constexpr float kSegmentLeft[4] = {-312.0f, -144.0f, 31.0f, 206.0f};
constexpr float kSegmentWidth[4] = {106.0f, 113.0f, 113.0f, 106.0f};
constexpr float kSegmentY = 163.0f;
constexpr float kBarHalfHeight = 12.0f;

constexpr float kIconX[5] = {-344.0f, -175.0f, 0.0f, 175.0f, 344.0f};
// Left, top, right and bottom in the weapon texture, a grid of four columns and two rows; the
// fifth icon begins the second row.
constexpr float kIconU[5][4] = {
    {0.0f, 0.0f, 0.25f, 0.5f}, {0.25f, 0.0f, 0.5f, 0.5f}, {0.5f, 0.0f, 0.75f, 0.5f},
    {0.75f, 0.0f, 1.0f, 0.5f}, {0.0f, 0.5f, 0.25f, 1.0f},
};

// Points at the global flag itself, so clearing through the table clears the real one.
struct LevelEndMessage {
    int* flag;
    int texture;
};
// In the order they are shown and cleared.
const LevelEndMessage kMessages[] = {
    {&MsgWarning, TexJoyWarning},
    {&MsgBestHoneyCollector, TexJoyBestHoneyCollector},
    {&MsgBestPollinator, TexJoyBestPollinator},
    {&MsgExpertShot, TexJoyExpertShot},
    {&MsgHiveGrew, TexJoyHive},
};

// The weapon thresholds, read afresh each frame as the level file says them.
void ReadWeaponThresholds(int (&u)[5])
{
    static const char* const sections[4] = {"UPDATE_01_TOTAL", "UPDATE_02_TOTAL", "UPDATE_03_TOTAL",
                                            "UPDATE_04_TOTAL"};
    // With 0 in front, segment k always runs from u[k] to u[k + 1], the first one included.
    u[0] = 0;
    for (int k = 0; k < 4; ++k)
        u[k + 1] = LevelIni::Collect(sections[k]);
}

// The last item of the page's buttons, by the state of the profile. With all ten levels
// done START GAME goes; "Restart game" stays wherever it is drawn.
bool PlayerItemTaken(const PlayerState& p, int item)
{
    // Drawing and hover both ask this, so a button that is not drawn cannot be clicked either.
    switch (item) {
    case ItemReplayLevel:
    case ItemRestartGame:
        return p.savedGame == 1;
    case ItemStartGame:
        return p.level != 11;
    default:
        return true;
    }
}

} // namespace

void HiveStagePath(int stage, char (&path)[40])
{
    // Two digits with a leading zero: stage 7 gives hive_stage_07.dds.
    std::snprintf(path, sizeof path, "DATA/HUT/hive_stage_%02d.dds", stage);
}

int CartridgesAtLevelStart(int cartridges)
{
    // 100 becomes 130 and 180 becomes 200, while 200 and 350 come back unchanged.
    return cartridges < 200 ? std::min(cartridges + 30, 200) : cartridges;
}

PlayerPageBars ComputePlayerPageBars(float totalHoney, float totalTarget, int selectedWeapon, const int u[5])
{
    PlayerPageBars bars{};
    // Capped so that honey beyond the target cannot push the bar past its 750 units; 300 of 1200
    // gives 187.5. The weapon segments are measured with the same capped value.
    const float t = std::min(totalHoney, totalTarget);
    // A target of 0 leaves nothing to measure against: the game counts as filled.
    bars.honeyWidth = totalTarget > 0.0f ? kHoneyBarWidth * t / totalTarget : kHoneyBarWidth;
    bars.segmentsSet = selectedWeapon >= 0 && selectedWeapon <= 4;
    // Weapon 4 fills all four segments, since every k is below it.
    for (int k = 0; k < 4 && bars.segmentsSet; ++k) {
        if (k < selectedWeapon) {
            bars.segmentWidth[k] = kSegmentWidth[k];
        } else if (k == selectedWeapon) {
            // With thresholds 0, 100 and 300, weapon 1 and 150 honey, the first segment is full at
            // 106 and the second gets 113 * 50 / 200 = 28.25.
            const float span = static_cast<float>(u[k + 1] - u[k]);
            if (span != 0.0f)
                bars.segmentWidth[k] = kSegmentWidth[k] * (t - static_cast<float>(u[k])) / span;
            else // two equal thresholds: nothing between them to fill
                bars.segmentWidth[k] = t >= static_cast<float>(u[k + 1]) ? kSegmentWidth[k] : 0.0f;
        } else {
            bars.segmentWidth[k] = 0.0f;
        }
    }
    return bars;
}

int PendingMessage()
{
    // The result is an index into kMessages. Drawing and input both look it up, so OK clears the
    // message that is on show.
    for (int i = 0; i < static_cast<int>(std::size(kMessages)); ++i)
        if (*kMessages[i].flag == 1)
            return i;
    return -1;
}

// ---- layout ----

void Menu::LayoutPlayerPage()
{
    // The bars are not placed here: their widths follow the player's honey, so LayoutBars sets
    // them at each draw.
    const PlayerState& p = CurrentProfile();
    SetMenuText(ItemWelcome, -332, 275, "Welcome", 1, 0, MenuWhite, MenuWhite);
    SetMenuText(ItemPlayerName, -280, 275, p.name, 1, 0, MenuWhite, MenuAmber);
    SetMenuText(ItemChangePlayer, 0, 275, "Change player", 1, 1);
    for (int i = 0; i < 5; ++i)
        SetImageItem(ItemWeaponIcon0 + i, kIconX[i], 163, 0.85f, 50, 50, kIconU[i][0], kIconU[i][1], kIconU[i][2],
                     kIconU[i][3], 0, 0);
    SetImageItem(ItemMedalExpertShot, 25, 5, 0.85f, 50, 50, 0, 0, 0.5f, 0.5f, 0, 0);
    SetImageItem(ItemMedalBestPollinator, 162, 5, 0.85f, 50, 50, 0.5f, 0, 1, 0.5f, 0, 0);
    SetImageItem(ItemMedalBestHoneyCollector, 300, 5, 0.85f, 50, 50, 0, 0.5f, 0.5f, 1, 0, 0);
    SetMenuText(ItemReplayLevel, 275, -290, "REPLAY LEVEL", 5, 1);
    SetMenuText(ItemPlayerMainMenu, -308, -290, "MAIN MENU", 5, 1);
    SetMenuText(ItemStartGame, 0, -290, "START GAME", 5, 1);
    SetMenuText(ItemRestartGame, 302, 275, "Restart game", 1, 1);
    SetImageItem(ItemMessageBox, 0, 0, 0.85f, 200, 200, 0, 0, 1, 1, 0, 0);
    SetMenuText(ItemMessageOk, 0, -175, "OK", 2, 1);

    SetMenuText(ItemRestartAttention, 0, 40, "Attention!", 2, 0, MenuRed, MenuWhite);
    SetMenuText(ItemRestartQuestion, 0, 15, "Are you sure you want to delete", 1, 0, MenuRed, MenuWhite);
    SetMenuText(ItemRestartQuestionEnd, 0, -10, "your game progress?", 1, 0, MenuRed, MenuWhite);
    SetMenuText(ItemRestartNo, 100, -55, "NO", 2, 1);
    SetMenuText(ItemRestartYes, -100, -55, "YES", 2, 1);
}

void Menu::LayoutBars()
{
    const PlayerState& p = CurrentProfile();
    int u[5];
    ReadWeaponThresholds(u);
    const PlayerPageBars bars = ComputePlayerPageBars(p.totalHoney, HoneyThresholds.totalTarget, p.selectedWeapon, u);
    auto bar = [this](int n, float left, float width, float y) {
        // Items are placed by centre and half size, so a left edge has to be converted: left -375
        // and width 187.5 give centre -281.25 and half width 93.75. The texture patch stays the
        // same at any width.
        SetImageItem(n, left + width / 2, y, 0.05f, width / 2, kBarHalfHeight, 0.05f, 0.05f, 0.45f, 0.45f, 0, 0);
    };
    bar(ItemHoneyBar, kHoneyBarLeft, bars.honeyWidth, kHoneyBarY);
    for (int k = 0; k < 4 && bars.segmentsSet; ++k)
        bar(ItemWeaponSegment1 + k, kSegmentLeft[k], bars.segmentWidth[k], kSegmentY);
}

// ---- the page ----

void Menu::DrawPlayerPage()
{
    const PlayerState& p = CurrentProfile();
    TextureSlot& font = MenuTextures[TexFont];
    // The layout must come before the upload, and both before the first quad, or the bars would
    // show old widths.
    LayoutBars();
    UploadVertices();
    DrawImage(ItemHoneyBar, MenuTextures[TexProgress]);
    // DrawQuad names no texture, so the segments rely on the one just used for the honey bar.
    for (int k = 0; k < 4; ++k)
        DrawQuad(ItemWeaponSegment1 + k);

    if (p.expertShotAwarded == 1 || p.bestPollinatorAwarded == 1 || p.bestHoneyCollectorAwarded == 1)
        Picture(TexMedals).Set();
    if (p.expertShotAwarded == 1)
        DrawQuad(ItemMedalExpertShot);
    if (p.bestPollinatorAwarded == 1)
        DrawQuad(ItemMedalBestPollinator);
    if (p.bestHoneyCollectorAwarded == 1)
        DrawQuad(ItemMedalBestHoneyCollector);

    MenuTextures[TexWeapons].Set();
    // Weapon 2 shows icons 0 to 2; the cap stops at the fifth icon, and a negative weapon shows
    // none.
    for (int i = 0; i <= std::min(p.selectedWeapon, 4); ++i)
        DrawQuad(ItemWeaponIcon0 + i);

    font.Set();
    char number[16];
    std::snprintf(number, sizeof number, "%d", TruncateToInt(p.totalHoney));
    MenuFonts[1].DrawText(-305, 252, MenuWhite, number, FontAlignLeft);
    MenuFonts[1].DrawText(-344, 252, MenuAmber, "Honey:", FontAlignCentre);
    std::snprintf(number, sizeof number, "%d", hiveStage);
    MenuFonts[4].DrawText(240, -183, MenuAmber, number, FontAlignCentre);

    // Set at each draw because the label depends on the profile, which can change while the menu
    // is open.
    SetMenuText(ItemStartGame, 0, -290, p.savedGame == 1 ? "NEXT LEVEL" : "START GAME", 5, 1);
    if (p.savedGame == 1)
        DrawText(ItemRestartGame, font);

    DrawText(ItemWelcome, font);
    const MenuItem& name = Widget(ItemPlayerName);
    MenuFonts[name.font].DrawText(name.x, name.y, name.colour, name.text, FontAlignLeft);
    // This number range also takes in the icons, medals and bars; the text test passes over items
    // that have no caption.
    for (int n = ItemChangePlayer; n <= ItemStartGame; ++n)
        if (PlayerItemTaken(p, n) && Widget(n).text[0] != '\0')
            DrawText(n, font);

    const int message = PendingMessage();
    if (message >= 0) {
        DrawImage(ItemMessageBox, Picture(kMessages[message].texture));
        DrawText(ItemMessageOk, font);
        // Leaving here also holds back a level start until the messages have been acknowledged.
        return;
    }
    // The loading picture is drawn before the state moves on, and the flag is cleared so that one
    // click starts one level.
    if (startLevel == 1) {
        DrawLoading();
        startLevel = 0;
        AppState = AppStateId::DestroyMenu;
    }
}

void Menu::PlayerPageInput()
{
    const int message = PendingMessage();
    if (message >= 0) {
        UpdateHover(ItemMessageOk, ItemMessageOk);
        if (TakeClick() == ItemMessageOk)
            *kMessages[message].flag = 0;
        // Neither the page's buttons nor the developer keys are reached while a message is up.
        return;
    }

    PlayerState& p = CurrentProfile();
    UpdateHover(ItemWelcome, ItemRestartGame, [&p](int n) { return PlayerItemTaken(p, n); });
    switch (TakeClick()) {
    case ItemPlayerMainMenu:
        MenuPage = MenuPageMain;
        break;
    case ItemStartGame:
        if (p.savedGame == 1) {
            // Taken before the level state is set up, as this backup is what REPLAY LEVEL goes
            // back to.
            BackupProfile();
            StartLevelState();
            WorkingPlayerState.startCell = CurrentProfile().savedStartCell;
        } else {
            // The new game is stored before the backup is made, so that a replay of the first
            // level returns to the new game and not to the profile's earlier contents.
            FreshGameState();
            StorePlayerState();
            BackupProfile();
            WorkingPlayerState.startCell = NewGameStartCell;
        }
        // UpdateHiveStage compares against this later, so only growth since this start is
        // announced.
        HiveStageBaseline = hiveStage;
        StartChosenLevel();
        break;
    case ItemReplayLevel:
        // The profile must be restored first, so that the level state and start cell come from the
        // restored one.
        RestoreProfile();
        StartLevelState();
        WorkingPlayerState.startCell = CurrentProfile().savedStartCell;
        HiveStageBaseline = hiveStage;
        StartChosenLevel();
        break;
    case ItemRestartGame:
        MenuPage = MenuPageRestart;
        break;
    case ItemChangePlayer:
        // Highlights the current player's row when the page opens.
        SelectedSlot = Profiles.currentPlayer;
        OpenSelectPlayerPage();
        break;
    default:
        break;
    }
    DeveloperShortcuts();
}

void Menu::StartChosenLevel()
{
    // Only requests the start; DrawPlayerPage carries it out. Call this after WorkingPlayerState
    // has been set up, because the cartridges are topped up in that copy.
    startLevel = 1;
    if (CurrentProfile().selectedWeapon > 0)
        WorkingPlayerState.cartridges = CartridgesAtLevelStart(WorkingPlayerState.cartridges);
}

void Menu::DeveloperShortcuts()
{
    if (!plat::IsKeyDown(plat::key::RightButton))
        return;
    // In key order, so the highest key held decides the level.
    for (int level = 1; level <= 10; ++level) {
        // F1 stands for level 1 and F10 for level 10, which relies on the function keys having
        // consecutive codes.
        if (!plat::IsKeyDown(plat::key::F1 + level - 1))
            continue;
        FreshGameState();
        WorkingPlayerState.level = level;
        WorkingPlayerState.startCell = NewGameStartCell;
        startLevel = 1;
    }
    if (plat::IsKeyDown(plat::key::F1 + 10) && MouseRightUp == 1) {
        // Added to both copies, since the page shows the profile's honey while a level starts from
        // the working state. Clearing the latch keeps a held key from adding more each frame.
        CurrentProfile().totalHoney += 1000.0f;
        WorkingPlayerState.totalHoney += 1000.0f;
        MouseRightUp = 0;
    }
}

int Menu::UpdateHiveStage()
{
    MenuTextures[TexHive].Release();
    hiveStage = HiveStage(CurrentProfile().totalHoney);
    // Strictly greater: from a baseline of 3, stage 4 raises the message, while an equal or
    // smaller stage does not.
    if (HiveStageBaseline < hiveStage)
        MsgHiveGrew = 1;
    char path[40];
    HiveStagePath(hiveStage, path);
    MenuTextures[TexHive].Load(path);
    return 1;
}

// ---- the restart confirmation ----

void Menu::DrawRestartPage()
{
    // The five items are numbered without a gap from question to question end, so this one range
    // also covers the attention line, NO and YES.
    DrawTexts(ItemRestartQuestion, ItemRestartQuestionEnd, MenuTextures[TexFont]);
}

void Menu::RestartPageInput()
{
    UpdateHover(ItemRestartNo, ItemRestartYes);
    switch (TakeClick()) {
    case ItemRestartNo:
        MenuPage = MenuPagePlayer;
        break;
    case ItemRestartYes:
        // A new game under the same name; its backup and the high scores stay as they are.
        MenuPage = MenuPagePlayer;
        FreshGameState();
        WorkingPlayerState.startCell = NewGameStartCell;
        StorePlayerState();
        // Has to follow the store, because it measures the profile's honey; earlier it would still
        // see the old game's.
        UpdateHiveStage();
        break;
    default:
        break;
    }
}
