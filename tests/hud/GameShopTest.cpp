// The game shop: its prices, limits and what each purchase changes, as tables on a record;
// then in play, opened where the bee flies over the shop point, each purchase clicked and paid
// once, RESET, LEAVE keeping the visit's purchases and Escape keeping none, and the log that
// tells of the shop's camera once at the opening and once at the end.
#include "HudGame.h"

#include "engine/Camera.h"
#include "platform/window/Keys.h"
#include "screens/GameShop.h"
#include "screens/Hut.h"
#include "world/GameProcessor.h"
#include "world/objects/EnemyObject.h"

#include <cstring>
#include <functional>

namespace {

using hudtest::HudGame;

// The common starting point: equipment levels at zero, energy at its target of 100 and both
// ammunition stocks full at 16 and 200. A table row therefore sets only what it is about.
PlayerState Record(float honey)
{
    PlayerState s{};
    s.levelHoney = honey;
    s.energy = 100;
    s.rockets = 16;
    s.cartridges = 200;
    s.repairDroids = 3;
    return s;
}

// Checks the rules on plain records without starting a game; the price table is filled before each
// test.
class ShopRules : public ::testing::Test {
protected:
    void SetUp() override { FillShopPrices(); }
};

// The light and the price colour are separate answers. With 49.5 honey against a price of 50 the
// price is already green but the button dark; ten droids with 5000 honey part them too, since the
// colour looks at honey and price alone.
TEST_F(ShopRules, AButtonLightsOnlyWhenTheHoneyPaysForIt)
{
    const struct {
        const char* what;
        float honey;
        // Null leaves the record as Record made it.
        std::function<void(PlayerState&)> set;
        int item;
        bool counts;
        uint32_t priceColour;
    } cases[] = {
        {"gauss gun for exactly 50", 50, nullptr, ShopGaussGun, true, 0x0055FF55},
        {"gauss gun for 49", 49, nullptr, ShopGaussGun, false, 0x00FF5555},
        {"gauss gun for 49.5: the price green, the button dark", 49.5f, nullptr, ShopGaussGun, false, 0x0055FF55},
        {"gauss gun level 3 asks 200", 199, [](PlayerState& s) { s.gaussGunLevel = 3; }, ShopGaussGun, false,
         0x00FF5555},
        {"gauss gun at its top lights from 300", 300, [](PlayerState& s) { s.gaussGunLevel = 4; }, ShopGaussGun, true,
         0x0055FF55},
        {"armour level 2 asks 120", 120, [](PlayerState& s) { s.armourLevel = 2; }, ShopArmour, true, 0x0055FF55},
        {"a tenth droid", 50, [](PlayerState& s) { s.repairDroids = 9; }, ShopRepairDroid, true, 0x0055FF55},
        {"no eleventh droid, whatever the honey", 5000, [](PlayerState& s) { s.repairDroids = 10; }, ShopRepairDroid,
         false, 0x0055FF55},
        {"a repair for 10", 10, nullptr, ShopRepairShip, true, 0x0055FF55},
        {"ammunition for 9", 9, nullptr, ShopAmmunition, false, 0x00FF5555},
    };
    for (const auto& c : cases) {
        PlayerState s = Record(c.honey);
        if (c.set)
            c.set(s);
        EXPECT_EQ(ShopButtonCounts(s, c.item), c.counts) << c.what;
        EXPECT_EQ(ShopPriceColour(s.levelHoney, ShopItemPrice(s, c.item)), c.priceColour) << c.what;
    }
}

// Each row compares the whole record, so it also fails when a purchase touches something it should
// leave alone.
TEST_F(ShopRules, EachPurchaseChangesWhatItBuysAndTakesItsPriceOnce)
{
    using Set = std::function<void(PlayerState&)>;
    const struct {
        const char* what;
        Set before;
        int item;
        Set expected; // from the record before, what the purchase makes of it
    } cases[] = {
        {"gauss gun 0 -> 1 for 50", nullptr, ShopGaussGun, [](PlayerState& s) { s.gaussGunLevel = 1, s.levelHoney -= 50; }},
        {"rocket system 2 -> 3 for 150", [](PlayerState& s) { s.rocketSystemLevel = 2; }, ShopRocketSystem,
         [](PlayerState& s) { s.rocketSystemLevel = 3, s.levelHoney -= 150; }},
        {"machine gun 3 -> 4 for 200", [](PlayerState& s) { s.machineGunLevel = 3; }, ShopMachineGun,
         [](PlayerState& s) { s.machineGunLevel = 4, s.levelHoney -= 200; }},
        {"cartridge clip 1 -> 2 for 80", [](PlayerState& s) { s.cartridgeClipLevel = 1; }, ShopCartridgeClip,
         [](PlayerState& s) { s.cartridgeClipLevel = 2, s.levelHoney -= 80; }},
        {"armour 0 -> 1 for 40", nullptr, ShopArmour, [](PlayerState& s) { s.armourLevel = 1, s.levelHoney -= 40; }},
        {"gauss gun at its top: nothing", [](PlayerState& s) { s.gaussGunLevel = 4; }, ShopGaussGun, nullptr},
        {"armour at its top: nothing", [](PlayerState& s) { s.armourLevel = 3; }, ShopArmour, nullptr},
        {"a droid for 50", nullptr, ShopRepairDroid, [](PlayerState& s) { s.repairDroids += 1, s.levelHoney -= 50; }},
        {"repair with the energy at its target: free", nullptr, ShopRepairShip, nullptr},
        {"repair with the energy above it: free", [](PlayerState& s) { s.energy = 130; }, ShopRepairShip, nullptr},
        {"repair to 100 for 10", [](PlayerState& s) { s.energy = 40; }, ShopRepairShip,
         [](PlayerState& s) { s.energy = 100, s.levelHoney -= 10; }},
        {"repair to 200 with armour 3", [](PlayerState& s) { s.armourLevel = 3; }, ShopRepairShip,
         [](PlayerState& s) { s.energy = 200, s.levelHoney -= 10; }},
        {"ammunition with both full: free", nullptr, ShopAmmunition, nullptr},
        {"ammunition, only the rockets low", [](PlayerState& s) { s.rockets = 3; }, ShopAmmunition,
         [](PlayerState& s) { s.rockets = 16, s.levelHoney -= 10; }},
        {"ammunition, both low, paid once", [](PlayerState& s) { s.rockets = 0, s.cartridges = 1; }, ShopAmmunition,
         [](PlayerState& s) { s.rockets = 16, s.cartridges = 200, s.levelHoney -= 10; }},
        {"ammunition to the levels' stocks", [](PlayerState& s) { s.rocketSystemLevel = 3, s.cartridgeClipLevel = 2; },
         ShopAmmunition, [](PlayerState& s) { s.rockets = 30, s.cartridges = 400, s.levelHoney -= 10; }},
        {"ammunition raises, never lowers", [](PlayerState& s) { s.rockets = 90, s.cartridges = 150; }, ShopAmmunition,
         [](PlayerState& s) { s.cartridges = 200, s.levelHoney -= 10; }},
    };
    for (const auto& c : cases) {
        // 1000 honey is more than any row spends, so a row in which nothing changes shows a limit
        // or a full stock, not a lack of honey.
        PlayerState s = Record(1000);
        if (c.before)
            c.before(s);
        // Copied after the row's own setup, so the two records differ only by the purchase. A null
        // expected function means that nothing may change, the honey included.
        PlayerState expected = s;
        if (c.expected)
            c.expected(expected);
        ShopBuy(s, c.item);
        // A byte comparison asks for exact honey values; these whole numbers are exact in a float,
        // for example 1000 - 150 = 850.
        EXPECT_EQ(std::memcmp(&s, &expected, sizeof s), 0)
            << c.what << ": honey " << s.levelHoney << ", expected " << expected.levelHoney;
    }
}

TEST_F(ShopRules, ArmourBoughtFirstRaisesWhatTheRepairRestores)
{
    // 100 honey less 40 for the armour and 10 for the repair leaves 50. The first armour level
    // lifts the repair's target from 100 to 120, so the order of the two purchases matters.
    PlayerState s = Record(100);
    s.energy = 50;
    ShopBuy(s, ShopArmour);
    ShopBuy(s, ShopRepairShip);
    EXPECT_EQ(s.armourLevel, 1);
    EXPECT_EQ(s.energy, 120);
    EXPECT_EQ(s.levelHoney, 50.0f);
}

// ---- in play ----

const EnemyObject* ShopPointInView()
{
    // Finds the first object of type 1001 in the active processors, whose objects are the only
    // ones read. The result points at a live game object and is null when there is none.
    for (const GameProcessor& p : GameProcessors)
        for (int i = 0; p.active == 1 && i < p.enemyCount; ++i)
            if (p.enemyObjects[i]->typeId == 1001)
                return p.enemyObjects[i];
    return nullptr;
}

// Plays a real game in each test. OpenShop returns void because the ASSERT macros inside it need
// that.
class ShopInPlay : public ::testing::Test {
protected:
    // A level with its hints off, the shop opened as the shop point opens it.
    void OpenShop(float honey)
    {
        ASSERT_TRUE(game.Play(2, 167));
        WorkingPlayerState.hintsEnabled = 0;
        WorkingPlayerState.levelHoney = honey;
        game.RunFrames(1);
        // Set by hand in place of the flight to the shop point; the frames after it let the
        // overlay machine turn the request into an open shop.
        OverlayState = OverlayOpenShop;
        game.RunFrames(2);
        ASSERT_EQ(OverlayState, OverlayShop);
        ASSERT_NE(ActiveGameShop, nullptr);
    }
    bool Click(int widget) { return game.Click(*ActiveGameShop, ShopVertices, widget); }

    HudGame game;
};

TEST_F(ShopInPlay, FlyingOverTheShopPointOpensTheShopOnce)
{
    ASSERT_TRUE(game.Play(1, 167)); // row 33; the shop point lies in row 35
    // The flight below stops at the first overlay of whatever kind, so a hint would end it before
    // the shop.
    WorkingPlayerState.hintsEnabled = 0;
    ASSERT_TRUE(game.FlyUntil([] { return OverlayState != OverlayPlay; }, 60));
    // The shop point's hand-over is taken by the overlay machine in the same frame.
    EXPECT_EQ(OverlayState, OverlayShop);
    // A row is 400 units long, so row 35 begins at z = 14000.
    EXPECT_GT(PlayerPosition.z, 35 * 400.0f);
    const EnemyObject* point = ShopPointInView();
    ASSERT_NE(point, nullptr);
    // The used point counts as beaten, with its second part hidden and its first still drawn.
    EXPECT_EQ(point->state, EnemyBeaten);
    EXPECT_EQ(point->parts[1].visible, 0);
    EXPECT_EQ(point->parts[0].visible, 1);
    // The level must stand still behind the open shop, so the scroll position is compared exactly
    // after 50 frames.
    const float z = ScrollPosition.z;
    game.RunFrames(50);
    EXPECT_EQ(ScrollPosition.z, z);
    ASSERT_TRUE(Click(ShopLeave));
    EXPECT_EQ(OverlayState, OverlayPlay);
    // Still over it, and passing on: nothing more.
    EXPECT_FALSE(game.FlyUntil([] { return OverlayState != OverlayPlay; }, 10));
    // Counted after flying on, so a second opening would show here as well.
    EXPECT_EQ(game.LogLines("Game Shop -  Initialize Game Shop"), 1);
    EXPECT_EQ(game.LogLines(" Game Shop -  Destroy Game Shop"), 1);
}

TEST_F(ShopInPlay, EachButtonBuysOnceAndLeaveKeepsTheVisit)
{
    OpenShop(0);
    // With no honey nothing lights up but RESET and LEAVE.
    EXPECT_FALSE(game.Hover(*ActiveGameShop, ShopVertices, ShopButtonOf(ShopRepairShip)));
    EXPECT_TRUE(game.Hover(*ActiveGameShop, ShopVertices, ShopReset));
    ASSERT_TRUE(Click(ShopLeave));
    // The same game, another visit with honey to spend and stocks to fill.
    WorkingPlayerState.levelHoney = 400;
    // Set between visits, because purchases work on ShopState and LEAVE carries it into this
    // record. Nine droids leave room for exactly one more, and the low cartridges and energy make
    // ammunition and repair cost something.
    WorkingPlayerState.cartridges = 50;
    WorkingPlayerState.repairDroids = 9;
    WorkingPlayerState.energy = 60;
    OverlayState = OverlayOpenShop;
    game.RunFrames(2);
    ASSERT_NE(ActiveGameShop, nullptr);
    // Taken once the shop is open, to show later that the purchases stayed in ShopState.
    const PlayerState opened = WorkingPlayerState;

    // The honey runs 400, 350 after the first gun level, 250 after the second at 100, 200 after
    // the droid, 190 after the ammunition and 180 after the repair.
    ASSERT_TRUE(Click(ShopButtonOf(ShopGaussGun)));
    EXPECT_EQ(ShopState.gaussGunLevel, 1);
    EXPECT_EQ(ShopState.levelHoney, 350.0f);
    ASSERT_TRUE(Click(ShopButtonOf(ShopGaussGun)));
    EXPECT_EQ(ShopState.gaussGunLevel, 2);
    EXPECT_EQ(ShopState.levelHoney, 250.0f);
    ASSERT_TRUE(Click(ShopButtonOf(ShopRepairDroid)));
    EXPECT_EQ(ShopState.repairDroids, 10);
    EXPECT_EQ(ShopState.levelHoney, 200.0f);
    EXPECT_FALSE(game.Hover(*ActiveGameShop, ShopVertices, ShopButtonOf(ShopRepairDroid))) << "ten droids";
    ASSERT_TRUE(Click(ShopButtonOf(ShopAmmunition)));
    EXPECT_EQ(ShopState.cartridges, 200);
    EXPECT_EQ(ShopState.levelHoney, 190.0f);
    ASSERT_TRUE(Click(ShopButtonOf(ShopAmmunition))); // both full now: free
    EXPECT_EQ(ShopState.levelHoney, 190.0f);
    ASSERT_TRUE(Click(ShopButtonOf(ShopRepairShip)));
    EXPECT_EQ(ShopState.energy, 100);
    EXPECT_EQ(ShopState.levelHoney, 180.0f);
    // Nothing reached the player's record while the shop is open.
    EXPECT_EQ(std::memcmp(&WorkingPlayerState, &opened, sizeof opened), 0);

    ASSERT_TRUE(Click(ShopLeave));
    EXPECT_EQ(OverlayState, OverlayPlay);
    EXPECT_EQ(ActiveGameShop, nullptr);
    // LEAVE has now copied the visit into the player's record.
    EXPECT_EQ(WorkingPlayerState.gaussGunLevel, 2);
    EXPECT_EQ(WorkingPlayerState.repairDroids, 10);
    EXPECT_EQ(WorkingPlayerState.levelHoney, 180.0f);
    // The display rebuilt its counters.
    game.RunFrames(1);
    EXPECT_STREQ(HutPanel.CounterText(CounterLevelHoney), "180");
    EXPECT_STREQ(HutPanel.CounterText(CounterRepairDroids), "10");
    EXPECT_STREQ(HutPanel.CounterText(CounterCartridges), "200");
}

TEST_F(ShopInPlay, ResetUndoesTheVisitAndEscapeKeepsNothing)
{
    OpenShop(300);
    const PlayerState opened = WorkingPlayerState;
    ASSERT_TRUE(Click(ShopButtonOf(ShopMachineGun)));
    ASSERT_TRUE(Click(ShopButtonOf(ShopArmour)));
    // 300 less 50 for the machine gun and 40 for the armour.
    EXPECT_EQ(ShopState.levelHoney, 210.0f);
    // RESET restores the record as it was at the opening but keeps the shop open, so buying can go
    // on.
    ASSERT_TRUE(Click(ShopReset));
    EXPECT_EQ(std::memcmp(&ShopState, &opened, sizeof opened), 0);
    // Bought again so that Escape has a purchase to throw away; level 1 rather than 2 also shows
    // that RESET took the first one back.
    ASSERT_TRUE(Click(ShopButtonOf(ShopMachineGun)));
    EXPECT_EQ(ShopState.machineGunLevel, 1);

    // Escape closes in two steps, one frame in OverlayCloseShop and the next back in play, so the
    // frames are run singly.
    game.KeyDown(plat::key::Escape);
    game.RunFrames(1);
    EXPECT_EQ(OverlayState, OverlayCloseShop);
    game.RunFrames(1);
    game.KeyUp(plat::key::Escape);
    EXPECT_EQ(OverlayState, OverlayPlay);
    EXPECT_EQ(ActiveGameShop, nullptr);
    EXPECT_EQ(std::memcmp(&WorkingPlayerState, &opened, sizeof opened), 0);
}

// Backspace opens the level editor over whatever is open; leaving it rebuilds the level,
// which starts without the shop.
TEST_F(ShopInPlay, TheEditorEndsTheLevelWithTheShopClosed)
{
    OpenShop(100);
    game.KeyDown(plat::key::Backspace);
    game.RunFrames(2);
    game.KeyUp(plat::key::Backspace);
    ASSERT_EQ(AppState, AppStateId::RunEditor);
    // Setting the state directly skips the editor's own way out; the level is then rebuilt within
    // the frames allowed below.
    AppState = AppStateId::DestroyEditor; // as the editor's leaving hands back
    ASSERT_TRUE(game.RunUntil([] { return AppState == AppStateId::PlayLevel; }, 5));
    EXPECT_EQ(ActiveGameShop, nullptr);
    // Exactly one line: the shop was destroyed on the way, and not a second time by the rebuild.
    EXPECT_EQ(game.LogLines(" Game Shop -  Destroy Game Shop"), 1);
    EXPECT_EQ(OverlayState, OverlayPlay);
    // A leftover request to open the shop would show within these frames.
    game.RunFrames(5);
    EXPECT_EQ(OverlayState, OverlayPlay);
}

// The model is drawn through the shop's camera in every frame and the play through the
// game's, but the log tells of the switch once each way.
TEST_F(ShopInPlay, TheCameraSwitchesAreLoggedOnceAVisit)
{
    OpenShop(0);
    // A baseline taken with the shop open, since the game's camera may have been logged before;
    // only the difference counts.
    const int games = game.LogLines("Camera -  SetGameCamera");
    // Logging each switch would add a line per frame, so 100 frames make a repeat plain.
    game.RunFrames(100);
    EXPECT_EQ(game.LogLines("Camera -  SetShopShipCamera"), 1);
    EXPECT_EQ(game.LogLines("Camera -  SetGameCamera"), games);
    ASSERT_TRUE(Click(ShopLeave));
    EXPECT_EQ(game.LogLines("Camera -  SetShopShipCamera"), 1);
    EXPECT_EQ(game.LogLines("Camera -  SetGameCamera"), games + 1);
    // Checks the camera itself, not just what the log says about it.
    EXPECT_EQ(Camera::type, CameraGame);
}

} // namespace
