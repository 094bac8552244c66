#pragma once
// The player page (the menu's home for the current player: greeting, hive picture, the two
// bars, weapon icons, medals, the level-end messages one at a time, the level start) and the
// restart confirmation. Its drawing and input are members of Menu, in PlayerPage.cpp.

enum PlayerPageItemId : int {
    ItemWelcome = 80,
    ItemPlayerName = 83,
    ItemChangePlayer = 84,
    ItemWeaponIcon0 = 91, // .. 95
    ItemMedalExpertShot = 101,
    ItemMedalBestPollinator = 102,
    ItemMedalBestHoneyCollector = 103,
    ItemWeaponSegment1 = 105, // .. 108
    ItemHoneyBar = 109,
    ItemReplayLevel = 110,
    ItemPlayerMainMenu = 111,
    ItemStartGame = 112,
    ItemRestartGame = 113,
    ItemMessageBox = 120,
    ItemMessageOk = 121,

    ItemRestartQuestion = 150,
    ItemRestartAttention = 151,
    ItemRestartNo = 152,
    ItemRestartYes = 153,
    ItemRestartQuestionEnd = 154,
};

// The cell a new game starts from.
constexpr int NewGameStartCell = 2;

// "DATA/HUT/hive_stage_00.dds" .. "DATA/HUT/hive_stage_10.dds".
void HiveStagePath(int stage, char (&path)[40]);

// A level start gives a player with a secondary weapon 30 cartridges, up to 200; a count
// already above that (bought clips hold up to 500) is kept.
int CartridgesAtLevelStart(int cartridges);

// The spans of the two bars, in virtual units from their left edges: the total honey against
// the game's target, and the four segments toward the next weapon.
struct PlayerPageBars {
    float honeyWidth; // 0 .. 750
    bool segmentsSet; // false for a weapon outside 0..4: the segments keep their last layout
    float segmentWidth[4]; // a partly filled one is not held to its span
};
PlayerPageBars ComputePlayerPageBars(float totalHoney, float totalTarget, int selectedWeapon, const int thresholds[5]);

// The level-end message shown now: the first pending in the order warning, best honey
// collector, best pollinator, expert shot, hive grew. -1 when none is pending.
int PendingMessage();
