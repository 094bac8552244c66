#pragma once
// The "SUPPLY DEPOT " that opens where the bee flies into the shop point: the level's honey
// buys four weapon upgrades, armour, repair droids, a repair of the bee and ammunition. The
// purchases change a working copy of the player's record; LEAVE keeps them, Escape throws them
// away, RESET undoes them while the shop is open. Beside the buttons the bee turns, showing
// its equipment and, under the pointer, the next upgrade.
#include "engine/Font.h"
#include "engine/Mesh.h"
#include "engine/TextureSlot.h"
#include "platform/mathx/Matrix.h"
#include "screens/UiPanel.h"
#include "world/PlayerState.h"

#include <cstdint>

constexpr int ShopWidgetCount = 70;
constexpr int ShopFontCount = 3;
constexpr int ShopTextLength = 36;

// The eight items, in the order of their buttons 20..27.
enum ShopItemId : int {
    ShopGaussGun = 0,
    ShopRocketSystem,
    ShopMachineGun,
    ShopCartridgeClip,
    ShopRepairDroid,
    ShopArmour,
    ShopRepairShip,
    ShopAmmunition,
    ShopItemCount,
};

enum ShopWidgetId : int {
    ShopCursor = 0,
    ShopBackground = 1,
    ShopReset = 10,
    ShopLeave = 11,
    ShopFirstButton = 20, // the button of item i is 20 + i
    ShopLastButton = 27,
    ShopButtonsLast = 29, // the hover scans the buttons up to here
    ShopGaussIcons = 30, // each upgrade's icons: four on one spot, one per level cell
    ShopRocketIcons = 35,
    ShopMachineGunIcons = 40,
    ShopClipIcons = 45,
    ShopArmourIcons = 50,
    ShopDroidIcon = 55,
    ShopRepairIcon = 56,
    ShopAmmunitionIcon = 57,
    ShopIconsLast = 63, // the icon scan's end
    ShopStatDroids = 64,
    ShopStatEnergy = 65,
    ShopStatCartridges = 66,
    ShopStatRockets = 67,
};

constexpr int ShopButtonOf(int item) { return ShopFirstButton + item; }

enum ShopTextureId : int {
    ShopTexCursor = 0,
    ShopTexFont,
    ShopTexBackground,
    ShopTexShip,
    ShopTexGlow,
    ShopTexArming,
    ShopTexIcons1,
    ShopTexIcons2,
    ShopTexHutIcons,
    ShopTextureCount,
};

enum ShopMeshId : int { ShopMeshShip = 0, ShopMeshArming, ShopMeshCount };

enum ShopFontId : int { ShopFontSmall = 0, ShopFontButton, ShopFontLarge };

// An item's prices: by current level for the upgrades (the entry at the highest level is what
// the button asks there, where nothing can be bought), one price for the other three.
struct ShopPriceRow {
    int price[5];
    int highestLevel; // -1: an item without levels
};
extern ShopPriceRow ShopPrices[ShopItemCount];
int FillShopPrices(); // at each opening

extern PlayerState ShopState; // the working copy the shop operates on
extern float ShopModelAngle;  // the model's turn about the vertical axis, radians

extern UiWidget ShopWidgets[ShopWidgetCount];
extern UiVertex ShopVertices[4 * ShopWidgetCount];
extern Font ShopFonts[ShopFontCount];
extern TextureSlot ShopTextures[ShopTextureCount];
extern const char* const ShopTexturePaths[ShopTextureCount];
extern Mesh ShopMeshes[ShopMeshCount];
extern const char* const ShopMeshPaths[ShopMeshCount];
extern UiCursor ShopCursorState;

// The rules of the items, on a record.
int ShopItemLevel(const PlayerState& s, int item); // an upgrade's level; 0 for the other items
int ShopItemPrice(const PlayerState& s, int item);  // at the record's current level
bool ShopItemAtTop(const PlayerState& s, int item); // an upgrade at its highest level
// Whether the honey and the stocks of the record let the button of an item light up.
bool ShopButtonCounts(const PlayerState& s, int item);
// One purchase: what it changes and what it costs; nothing at all where it changes nothing.
void ShopBuy(PlayerState& s, int item);
// Green while the honey + 1 is above the price, else red.
uint32_t ShopPriceColour(float honey, int price);
// What a repair restores and what ammunition fills up to, by the levels of the record.
int ShopEnergyTarget(int armourLevel);
int ShopRocketTarget(int rocketSystemLevel);
int ShopCartridgeTarget(int cartridgeClipLevel);
// The item whose icon is widget n, or -1.
int ShopItemOfIcon(int n);

class GameShop : public UiPanel {
public:
    GameShop();

    int hoveredIcon = -1;
    mathx::Matrix modelWorld;

    int Initialize();
    int LoadResources();
    int Layout();
    int Update();
    int Draw();
    int DrawModels();
    int Destroy();

private:
    void Click(int button);
    void DrawLevelIcons();
    void DrawItemTexts();
    void DrawPreview();
};
