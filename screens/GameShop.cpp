/*
 * Runs a shop screen on a private copy of the player's record. Initialize copies
 * WorkingPlayerState into ShopState. Purchases change that copy alone until LEAVE writes it back,
 * while RESET copies the record afresh. Each Update turns the model, reads the mouse, lights the
 * buttons that count and passes a click on to the buying rules, which are free functions working
 * on whatever record they are given. Draw then shows the copy's levels, prices and counters, with
 * the 3D ship between the flat picture and the cursor. FillShopPrices, called while the resources
 * load, has to run before any price is asked for.
 */
#include "screens/GameShop.h"

#include "app/LogFile.h"
#include "app/Timer.h"
#include "engine/Camera.h"
#include "engine/Graphics.h"
#include "world/SaturatingMath.h"
#include "world/ScreenFlags.h"

#include <algorithm>
#include <cstdio>

// The buying rules read prices from here and not from kItems, so a change to this table takes
// effect until FillShopPrices runs again.
ShopPriceRow ShopPrices[ShopItemCount];
PlayerState ShopState;
float ShopModelAngle = 0.0f;

UiWidget ShopWidgets[ShopWidgetCount];
UiVertex ShopVertices[4 * ShopWidgetCount];
Font ShopFonts[ShopFontCount];
TextureSlot ShopTextures[ShopTextureCount];
Mesh ShopMeshes[ShopMeshCount];
UiCursor ShopCursorState;

// The position in this list is the slot the texture loads into, so the order must match the
// ShopTex indices used when drawing.
const char* const ShopTexturePaths[ShopTextureCount] = {
    "DATA/sistem/Cursor.dds",      "DATA/sistem/FontTop.dds",      "DATA/HUT/Shop_Bac_Main.dds",
    "DATA/HUT/ShopPlayer_01.dds",  "DATA/Player/A_Ion.dds",        "DATA/HUT/ShopArming_01.dds",
    "DATA/HUT/Shop_01.dds",        "DATA/HUT/Shop_02.dds",         "DATA/HUT/HutIcon.dds",
};

const char* const ShopMeshPaths[ShopMeshCount] = {"DATA/HUT/Shop_Ship_01.X", "DATA/HUT/Shop_Arming_01.X"};

namespace {

constexpr int kFontSizes[ShopFontCount] = {14, 18, 26};
constexpr float kWidthFactor = 0.175f;
// A full turn is about 6.28 radians, so the model takes some 25 seconds to go round.
constexpr float kTurnRate = 0.25f; // radians per second
constexpr uint32_t kGrey = 0x00777777, kGreen = 0x0055FF55, kRed = 0x00FF5555, kWhite = 0x00FFFFFF;
constexpr uint32_t kBlue = 0x005555FF, kStatGreen = 0x0011FF11;

// Shop_Arming_01's subsets: the gauss gun's levels, then the rocket system's, then the machine gun's.
constexpr int kRocketSubsets = 5;
// Each weapon's subsets start where the previous weapon's end. The gauss gun's levels 0 to 4 use
// subsets 0 to 4, the rocket system's 0 to 3 use 5 to 8, and the machine gun's start at 9.
constexpr int kMachineGunSubsets = 9;

// What the shop shows of an item and where.
struct ShopItemRow {
    const char* button;
    float buttonX, buttonY;
    const char* name;
    float nameX, nameY;
    float costX, costY;
    float priceX, priceY;
    int priceAlign;
    // The price at index L pays for the step from level L to L + 1. The number after the prices is
    // the highest level, or -1 for an item without levels, which always costs its first price.
    ShopPriceRow prices;
};

// Rows are found by item number, so their order must follow the item constants. An upgrade's last
// price stands at its top level, where ShopBuy charges nothing.
const ShopItemRow kItems[ShopItemCount] = {
    {"UPGRADE", -295, -214, "GAUSS GUN", -295, -115, -350, -196, -285, -196, FontAlignLeft, {{50, 100, 150, 200, 300}, 4}},
    {"UPGRADE", -100, -214, "ROCKET SYSTEM", -100, -115, -155, -196, -70, -196, FontAlignCentre, {{50, 100, 150, 200}, 3}},
    {"UPGRADE", 100, -214, "MACHINE-GUN", 100, -115, 45, -196, 130, -196, FontAlignCentre, {{50, 100, 150, 200, 250}, 4}},
    {"UPGRADE", 295, -214, "CARTRIDGE CLIP", 295, -115, 240, -196, 325, -196, FontAlignCentre, {{50, 80, 110, 140}, 3}},
    {"BUY", -295, -67, "REPAIR DROID", -295, 35, -350, -49, -285, -49, FontAlignLeft, {{50}, -1}},
    {"UPGRADE", 295, -67, "ARMOUR", 295, 35, 240, -49, 325, -49, FontAlignCentre, {{40, 80, 120, 160}, 3}},
    {"REPAIR", -295, 86, "REPAIR SHIP", -295, 190, -350, 104, -285, 104, FontAlignLeft, {{10}, -1}},
    {"BUY", 295, 86, "AMMUNITION", 295, 190, 240, 104, 325, 104, FontAlignLeft, {{10}, -1}},
};

// ShopButtonCounts keeps this limit by not letting the button count at ten droids; ShopBuy does
// not test it.
constexpr int kMaxRepairDroids = 10;

// The record's field that holds an upgrade's level; null for the items without levels.
int32_t PlayerState::*LevelField(int item)
{
    // A pointer to member lets the same lookup serve for reading a level and for raising it. A new
    // upgrade needs a case here, otherwise it is treated as an item without levels.
    switch (item) {
    case ShopGaussGun: return &PlayerState::gaussGunLevel;
    case ShopRocketSystem: return &PlayerState::rocketSystemLevel;
    case ShopMachineGun: return &PlayerState::machineGunLevel;
    case ShopCartridgeClip: return &PlayerState::cartridgeClipLevel;
    case ShopArmour: return &PlayerState::armourLevel;
    default: return nullptr;
    }
}

bool HasLevels(int item) { return LevelField(item) != nullptr; }

// A level held in the record, kept to the table's rows.
int TableLevel(int level, int last) { return std::clamp(level, 0, last); }

// These three tables are indexed by level 0 to 3 and hold the amount a refill brings the player up
// to. Armour level 2, for instance, gives 150 energy.
constexpr int kEnergyTargets[4] = {100, 120, 150, 200};
constexpr int kRocketTargets[4] = {16, 20, 24, 30};
constexpr int kCartridgeTargets[4] = {200, 300, 400, 500};

} // namespace

// ---- the items' rules ----

int FillShopPrices()
{
    for (int i = 0; i < ShopItemCount; ++i)
        ShopPrices[i] = kItems[i].prices;
    return 1;
}

int ShopItemLevel(const PlayerState& s, int item)
{
    // An item without levels has no field to read, so the null pointer must be ruled out before it
    // is applied.
    return HasLevels(item) ? s.*LevelField(item) : 0;
}

int ShopItemPrice(const PlayerState& s, int item)
{
    if (item < 0 || item >= ShopItemCount)
        return 0;
    const ShopPriceRow& row = ShopPrices[item];
    // The level is clamped to the row: a gauss gun at level 2 costs 150, and a level of 9 would
    // read the price at index 4. Items without levels skip the clamp because their highest level
    // of -1 would give it an upper bound below its lower one.
    return row.price[HasLevels(item) ? TableLevel(ShopItemLevel(s, item), row.highestLevel) : 0];
}

bool ShopItemAtTop(const PlayerState& s, int item)
{
    // HasLevels comes first and is false for any number that is not an upgrade, so the price table
    // is not indexed with it.
    return HasLevels(item) && ShopItemLevel(s, item) >= ShopPrices[item].highestLevel;
}

bool ShopButtonCounts(const PlayerState& s, int item)
{
    // Honey equal to the price is enough. The range test must stay first, since ShopItemPrice
    // answers 0 for an unknown item and that would pass as affordable.
    if (item < 0 || item >= ShopItemCount || static_cast<float>(ShopItemPrice(s, item)) > s.levelHoney)
        return false;
    return item != ShopRepairDroid || s.repairDroids < kMaxRepairDroids;
}

int ShopEnergyTarget(int armourLevel) { return kEnergyTargets[TableLevel(armourLevel, 3)]; }
int ShopRocketTarget(int rocketSystemLevel) { return kRocketTargets[TableLevel(rocketSystemLevel, 3)]; }
int ShopCartridgeTarget(int cartridgeClipLevel) { return kCartridgeTargets[TableLevel(cartridgeClipLevel, 3)]; }

// Neither the honey nor the droid limit is checked here. Update does that through ShopButtonCounts
// before a button can be clicked, and another caller must do the same.
void ShopBuy(PlayerState& s, int item)
{
    // Read before anything changes, so a raised level cannot alter what is charged. A gauss gun
    // going from level 0 to 1 costs 50, and the next purchase then costs 100.
    const float price = static_cast<float>(ShopItemPrice(s, item));
    switch (item) {
    case ShopRepairDroid:
        s.repairDroids += 1;
        s.levelHoney -= price;
        break;
    case ShopRepairShip:
        // A ship already at or above its target is left alone and pays nothing. With armour level
        // 1 and 80 energy, the energy becomes 120 and 10 honey is taken.
        if (s.energy < ShopEnergyTarget(s.armourLevel)) {
            s.energy = ShopEnergyTarget(s.armourLevel);
            s.levelHoney -= price;
        }
        break;
    case ShopAmmunition: {
        // One payment covers both refills. With both levels 0, 16 rockets and 150 cartridges, the
        // rockets stay, the cartridges rise to 200 and 10 honey is taken once; with both full
        // nothing is taken.
        bool rose = false;
        if (s.rockets < ShopRocketTarget(s.rocketSystemLevel)) {
            s.rockets = ShopRocketTarget(s.rocketSystemLevel);
            rose = true;
        }
        if (s.cartridges < ShopCartridgeTarget(s.cartridgeClipLevel)) {
            s.cartridges = ShopCartridgeTarget(s.cartridgeClipLevel);
            rose = true;
        }
        if (rose)
            s.levelHoney -= price;
        break;
    }
    default:
        // An upgrade at its top level, or a number that is no item, ends up here without any
        // change.
        if (HasLevels(item) && !ShopItemAtTop(s, item)) {
            s.levelHoney -= price;
            s.*LevelField(item) += 1;
        }
        break;
    }
}

// This picks the colour of the price text; whether the button can be used is decided by
// ShopButtonCounts.
uint32_t ShopPriceColour(float honey, int price) { return honey + 1.0f > static_cast<float>(price) ? kGreen : kRed; }

// All four cells of an upgrade's stack lead to the same item, so the caller need not know which
// cell is being shown.
int ShopItemOfIcon(int n)
{
    const struct {
        int first, last, item;
    } stacks[] = {{ShopGaussIcons, ShopGaussIcons + 3, ShopGaussGun},
                  {ShopRocketIcons, ShopRocketIcons + 3, ShopRocketSystem},
                  {ShopMachineGunIcons, ShopMachineGunIcons + 3, ShopMachineGun},
                  {ShopClipIcons, ShopClipIcons + 3, ShopCartridgeClip},
                  {ShopArmourIcons, ShopArmourIcons + 3, ShopArmour},
                  {ShopDroidIcon, ShopDroidIcon, ShopRepairDroid},
                  {ShopRepairIcon, ShopRepairIcon, ShopRepairShip},
                  {ShopAmmunitionIcon, ShopAmmunitionIcon, ShopAmmunition}};
    for (const auto& s : stacks)
        if (n >= s.first && n <= s.last)
            return s.item;
    // DrawPreview's switch has no case for -1, so no preview is drawn.
    return -1;
}

// ---- life ----

GameShop::GameShop()
    : UiPanel(UiPanelTables{ShopWidgets, ShopWidgetCount, ShopVertices, static_cast<int>(sizeof(UiVertex)),
                            ShopTextLength, kWidthFactor, ShopFonts, ShopFontCount, &ShopCursorState}),
      modelWorld(mathx::Identity())
{
}

int GameShop::Initialize()
{
    modelWorld = mathx::Identity();
    ShopModelAngle = 0.0f;
    ResetTable();
    CreateVertexBuffer();
    InitFonts(kFontSizes);
    // This must come before the first Update, since hovering, buying and drawing all read the
    // copy.
    ShopState = WorkingPlayerState;
    LoadResources();
    Layout();
    // The upload follows Layout because that is where the widgets get their places.
    UploadVertices();
    // The model is seen through the shop camera in every frame and the play through the game
    // camera; the log tells of the shop's view once, at the opening, and of the game's at the end.
    Camera::SetCamera(CameraShopShip);
    Camera::SwitchCamera(CameraGame);
    LogFile::Write("Game Shop", " Initialize Game Shop");
    return 1;
}

int GameShop::LoadResources()
{
    for (int t = 0; t < ShopTextureCount; ++t)
        ShopTextures[t].Load(ShopTexturePaths[t]);
    for (int m = 0; m < ShopMeshCount; ++m)
        ShopMeshes[m].Load(ShopMeshPaths[m]);
    FillShopPrices();
    ShopState.levelHoney = WorkingPlayerState.levelHoney;
    return 1;
}

int GameShop::Layout()
{
    BeginLayout(true);
    SetImageItem(ShopCursor, 0, 0, 0.05f, 40, 40, 0, 0, 1, 1, 0, 0);
    // The 400 by 300 size and the texture part of 1 by 0.75 share the ratio 4:3, so a square
    // texture is shown undistorted.
    SetImageItem(ShopBackground, 0, 0, 0.9f, 400, 300, 0, 0, 1, 0.75f, 0, 0);
    SetTextItem(ShopReset, -150, -275, 0.5f, "RESET", kGrey, kGreen, ShopFontLarge, 1);
    SetTextItem(ShopLeave, 150, -275, 0.5f, "LEAVE", kGrey, kGreen, ShopFontLarge, 1);
    for (int i = 0; i < ShopItemCount; ++i)
        SetTextItem(ShopButtonOf(i), kItems[i].buttonX, kItems[i].buttonY, 0.3f, kItems[i].button, kGrey, kGreen,
                    ShopFontButton, 1);

    // The upgrades' icon stacks: a row of Shop_01 each, the armour's the first row of Shop_02.
    const struct {
        int first;
        float x, y, v;
    } stacks[] = {{ShopGaussIcons, -295, -154, 0},      {ShopRocketIcons, -100, -154, 0.25f},
                  {ShopMachineGunIcons, 100, -154, 0.5f}, {ShopClipIcons, 295, -154, 0.75f},
                  {ShopArmourIcons, 295, -7, 0}};
    // The four cells of a stack lie on the same spot, and DrawLevelIcons draws one of them. Each
    // takes a quarter of the texture's width: the rocket system's cell 2 covers u 0.5 to 0.75 and
    // v 0.25 to 0.5.
    for (const auto& s : stacks)
        for (int cell = 0; cell < 4; ++cell)
            SetImageItem(s.first + cell, s.x, s.y, 0.04f, 64, 64, cell * 0.25f, s.v, (cell + 1) * 0.25f, s.v + 0.25f,
                         0, 1);
    SetImageItem(ShopDroidIcon, -295, -7, 0.04f, 64, 64, 0, 0.25f, 0.25f, 0.5f, 0, 1);
    SetImageItem(ShopRepairIcon, -295, 146, 0.04f, 64, 64, 0.5f, 0.25f, 0.75f, 0.5f, 0, 1);
    SetImageItem(ShopAmmunitionIcon, 295, 146, 0.04f, 64, 64, 0.25f, 0.25f, 0.5f, 0.5f, 0, 1);

    SetImageItem(ShopStatDroids, 230, 268, 0.9f, 12, 14, 0, 0, 0.25f, 0.25f, 0, 0);
    SetImageItem(ShopStatEnergy, 230, 248, 0.9f, 12, 14, 0.25f, 0, 0.5f, 0.25f, 0, 0);
    SetImageItem(ShopStatCartridges, 310, 262, 0.9f, 15, 14, 0, 0.25f, 0.25f, 0.5f, 0, 0);
    SetImageItem(ShopStatRockets, 310, 240, 0.9f, 15, 14, 0.75f, 0, 1, 0.25f, 0, 0);
    return 1;
}

// ShopState is not written back here, so purchases not confirmed with LEAVE do not reach the
// working record.
int GameShop::Destroy()
{
    for (TextureSlot& t : ShopTextures)
        t.Release();
    for (Mesh& m : ShopMeshes)
        m.Release();
    ReleaseFonts();
    ReleaseVertexBuffer();
    Camera::SetCamera(CameraGame);
    LogFile::Write(" Game Shop", " Destroy Game Shop");
    return 1;
}

// ---- input ----

int GameShop::Update()
{
    // Scaling by the frame's time keeps the turning speed independent of the frame rate.
    ShopModelAngle += kTurnRate * FrameSeconds;
    modelWorld = mathx::RotationY(ShopModelAngle);
    ReadMouse(ShopCursorState);
    UpdateCursor();

    // A button the honey does not pay for never lights up, so it cannot be clicked.
    UpdateHover(ShopReset, ShopButtonsLast, [](int n) {
        // Subtracting the first button's number turns a widget number into an item number. RESET
        // and LEAVE are let through before that, as they are not items.
        return n == ShopReset || n == ShopLeave || ShopButtonCounts(ShopState, n - ShopFirstButton);
    });
    const int clicked = TakeClick();
    if (clicked != -1)
        Click(clicked);

    // Cleared each frame so the preview ends when the cursor leaves. Stacked cells are all hit
    // together and the last one stays, which still leads to the right item.
    hoveredIcon = -1;
    for (int n = ShopGaussIcons; n <= ShopIconsLast; ++n)
        if (HitTest(n) == n)
            hoveredIcon = n;
    return 1;
}

void GameShop::Click(int button)
{
    if (button == ShopReset) {
        ShopState = WorkingPlayerState;
    } else if (button == ShopLeave) {
        WorkingPlayerState = ShopState;
        // Set after the copy, which would otherwise overwrite it with the value held in ShopState.
        WorkingPlayerState.countersChanged = 1;
        OverlayState = OverlayCloseShop;
    } else if (button >= ShopFirstButton && button <= ShopLastButton) {
        ShopBuy(ShopState, button - ShopFirstButton);
    }
}

// ---- drawing ----

void GameShop::DrawLevelIcons()
{
    const PlayerState& s = ShopState;
    // The first cell of the rocket system's, the clip's and the armour's rows is never shown.
    DrawImage(ShopGaussIcons + std::clamp(s.gaussGunLevel, 0, 3), ShopTextures[ShopTexIcons1]);
    // Skipping the first cell leaves three for four levels: level 0 shows cell 1, while levels 2
    // and 3 both show cell 3. The clamp keeps the number from running into the next stack's
    // widgets.
    DrawImage(ShopRocketIcons + 1 + std::clamp(s.rocketSystemLevel, 0, 2), ShopTextures[ShopTexIcons1]);
    DrawImage(ShopMachineGunIcons + std::clamp(s.machineGunLevel, 0, 3), ShopTextures[ShopTexIcons1]);
    DrawImage(ShopClipIcons + 1 + std::clamp(s.cartridgeClipLevel, 0, 2), ShopTextures[ShopTexIcons1]);
    DrawImage(ShopArmourIcons + 1 + std::clamp(s.armourLevel, 0, 2), ShopTextures[ShopTexIcons2]);
    for (int n : {ShopDroidIcon, ShopRepairIcon, ShopAmmunitionIcon})
        DrawImage(n, ShopTextures[ShopTexIcons2]);
}

void GameShop::DrawItemTexts()
{
    const PlayerState& s = ShopState;
    Font& large = ShopFonts[ShopFontLarge];
    Font& small = ShopFonts[ShopFontSmall];
    // Enough for any 32-bit number, which takes at most 11 characters and the closing zero.
    char text[16];
    large.DrawText(-360, 240, kWhite, "$", FontAlignLeft);
    std::snprintf(text, sizeof text, "%d", TruncateToInt(s.levelHoney));
    large.DrawText(-330, 240, kWhite, text, FontAlignLeft);
    large.DrawText(0, 240, kBlue, "SUPPLY DEPOT ", FontAlignCentre);

    for (int i = 0; i < ShopItemCount; ++i) {
        const ShopItemRow& row = kItems[i];
        small.DrawText(row.nameX, row.nameY, kWhite, row.name, FontAlignCentre);
        // At the top level there is nothing left to buy, so the name stands without a cost.
        if (ShopItemAtTop(s, i))
            continue;
        const int price = ShopItemPrice(s, i);
        small.DrawText(row.costX, row.costY, kWhite, "COST $", FontAlignLeft);
        std::snprintf(text, sizeof text, "%d", price);
        small.DrawText(row.priceX, row.priceY, ShopPriceColour(s.levelHoney, price), text, row.priceAlign);
    }

    const struct {
        float x, y;
        int value;
    } stats[] = {{240, 260, s.repairDroids}, {240, 240, s.energy}, {325, 260, s.cartridges}, {325, 240, s.rockets}};
    // The values come from the shop's copy, so a purchase shows before it is confirmed.
    for (const auto& stat : stats) {
        std::snprintf(text, sizeof text, "%d", stat.value);
        small.DrawText(stat.x, stat.y, kStatGreen, text, FontAlignLeft);
    }
}

int GameShop::Draw()
{
    SetScreenStates();
    DrawImage(ShopBackground, ShopTextures[ShopTexBackground]);
    for (int n = ShopStatDroids; n <= ShopStatRockets; ++n)
        DrawImage(n, ShopTextures[ShopTexHutIcons]);
    DrawLevelIcons();
    DrawTexts(ShopReset, ShopButtonsLast, ShopTextures[ShopTexFont]);
    DrawItemTexts();
    DrawHoveredText(); // the font's texture is still set
    DrawModels();
    // DrawModels leaves additive blending, no culling and no depth writing behind, so the flat
    // drawing states are set again for the cursor, which comes last to lie over everything.
    SetScreenStates();
    DrawImage(ShopCursor, ShopTextures[ShopTexCursor]);
    // DrawModels switches to the shop's camera and does not switch back, even when it returns
    // early.
    Camera::SwitchCamera(CameraGame);
    return 1;
}

// Relies on the additive states and the world transform DrawModels has just set, so what is drawn
// here brightens the picture beneath it.
void GameShop::DrawPreview()
{
    const PlayerState& s = ShopState;
    Mesh& ship = ShopMeshes[ShopMeshShip];
    Mesh& arming = ShopMeshes[ShopMeshArming];
    const auto armingSubset = [&](int subset) {
        arming.SetStreams();
        ShopTextures[ShopTexArming].Set();
        arming.DrawSubset(subset);
    };
    const auto body = [&] {
        ship.SetStreams();
        ShopTextures[ShopTexShip].Set();
        ship.DrawSubset(0);
    };
    switch (ShopItemOfIcon(hoveredIcon)) {
    case ShopGaussGun:
        // Shows the next level's part: at level 1 that is subset 2. At level 4 there is no next
        // one, and level + 1 would reach the rocket system's first subset.
        if (s.gaussGunLevel < 4)
            armingSubset(s.gaussGunLevel + 1);
        break;
    case ShopRocketSystem:
        if (s.rocketSystemLevel < 3)
            armingSubset(s.rocketSystemLevel + kRocketSubsets + 1);
        break;
    case ShopMachineGun:
        if (s.machineGunLevel < 4)
            armingSubset(s.machineGunLevel + kMachineGunSubsets + 1);
        break;
    case ShopCartridgeClip:
        // The clip has no part of its own here, so the machine gun already fitted is lit up
        // instead.
        if (s.cartridgeClipLevel < 3)
            armingSubset(s.machineGunLevel + kMachineGunSubsets);
        break;
    case ShopAmmunition:
        armingSubset(s.rocketSystemLevel + kRocketSubsets);
        armingSubset(s.machineGunLevel + kMachineGunSubsets);
        break;
    case ShopArmour:
    case ShopRepairDroid:
        if (s.armourLevel < 3)
            body();
        break;
    case ShopRepairShip:
        body();
        break;
    default:
        break;
    }
}

int GameShop::DrawModels()
{
    using gfx::RenderState;
    // The camera must be switched before it is updated and its transforms applied, or the model
    // would be seen through the game's camera.
    Camera::SwitchCamera(CameraShopShip);
    Camera::Update();
    Camera::ApplySceneTransforms();
    if (!Device)
        return 1;
    Device->SetRenderState(RenderState::CullMode, gfx::CullCounterClockwise);
    Device->SetRenderState(RenderState::AlphaBlendEnable, 0);
    Device->SetRenderState(RenderState::ZEnable, 1);
    Device->SetRenderState(RenderState::ZWriteEnable, 1);
    Device->SetRenderState(RenderState::Lighting, 1);
    Device->SetTransform(gfx::TransformType::World, modelWorld);

    const PlayerState& s = ShopState;
    Mesh& ship = ShopMeshes[ShopMeshShip];
    Mesh& arming = ShopMeshes[ShopMeshArming];
    ship.SetStreams();
    ShopTextures[ShopTexShip].Set();
    ship.DrawSubset(0);
    arming.SetStreams();
    ShopTextures[ShopTexArming].Set();
    // The level itself picks the part, so one part per weapon is drawn. Gauss gun 2, rocket system
    // 1 and machine gun 3 give subsets 2, 6 and 12.
    arming.DrawSubset(s.gaussGunLevel);
    arming.DrawSubset(kRocketSubsets + s.rocketSystemLevel);
    arming.DrawSubset(kMachineGunSubsets + s.machineGunLevel);

    // The glow and the preview of the next upgrade are added over it.
    Device->SetRenderState(RenderState::AlphaTestEnable, 0);
    // Depth testing stays on, so the solid model can still hide the glow, but the added layers
    // leave no depth that would hide one another.
    Device->SetRenderState(RenderState::ZWriteEnable, 0);
    Device->SetRenderState(RenderState::AlphaBlendEnable, 1);
    // One plus one adds the new colour to the one already there: 0.3 and 0.2 give 0.5, and black
    // adds nothing.
    Device->SetRenderState(RenderState::SrcBlend, gfx::BlendOne);
    Device->SetRenderState(RenderState::DestBlend, gfx::BlendOne);
    Device->SetRenderState(RenderState::Lighting, 0);
    Device->SetRenderState(RenderState::CullMode, gfx::CullNone);
    ship.SetStreams();
    ShopTextures[ShopTexGlow].Set();
    ship.DrawSubset(1);
    DrawPreview();
    return 1;
}
