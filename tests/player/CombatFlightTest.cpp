// The bee in whole play frames from level 1's start: an enemy shot flying into it, a repair
// droid at work, bonuses picked up on the way, and a frame far longer than normal.
#include "BeeFixture.h"

#include "world/ScreenFlags.h"
#include "world/effects/BonusSistem.h"

namespace {

class CombatFlight : public BeeTest {
protected:
    // Drops are left to chance: asks until one is placed.
    static bool DropAhead(int kind, float ahead)
    {
        for (int i = 0; i < 64; ++i) {
            int before = 0, after = 0;
            for (const BonusRecord& b : BonusSistem::records)
                before += b.kind != BonusFree ? 1 : 0;
            BonusSistem::Drop(kind, PlayerPosition.x, 2.0f, PlayerPosition.z + ahead);
            for (const BonusRecord& b : BonusSistem::records)
                after += b.kind != BonusFree ? 1 : 0;
            if (after > before)
                return true;
        }
        return false;
    }
};

TEST_F(CombatFlight, AnEnemyShotFlyingIntoTheBeeCostsItsDamageInHoney)
{
    ASSERT_TRUE(Play(1));
    WorkingPlayerState.levelHoney = 40.0f;
    HutFlashActive = 0;
    int damage = ShotSystem::damage[ShotEnemyGun02];
    ASSERT_GT(damage, 0);
    ASSERT_LT(ShotSystem::speed[ShotEnemyGun02], 0.0f); // towards the bee
    // Fired from 150 ahead, high above the bee: only x and z count.
    int slot = ShotSystem::Fire(ShotSideEnemy, ShotEnemyGun02,
                                {PlayerPosition.x + 3.0f, 80.0f, PlayerPosition.z + 150.0f}, {});
    ASSERT_GE(slot, PlayerShotSlots);
    ASSERT_TRUE(game.RunUntil([&] { return ShotSystem::records[slot].used == 0; }, 200));
    EXPECT_EQ(WorkingPlayerState.levelHoney, 40.0f - static_cast<float>(damage));
    EXPECT_EQ(LevelStatistics.NumLoseHoney, -damage);
    EXPECT_EQ(HutFlashActive, 1);
    EXPECT_EQ(WorkingPlayerState.countersChanged, 1);
}

TEST_F(CombatFlight, ARepairDroidRestoresTheEnergyInAboutTwoSeconds)
{
    ASSERT_TRUE(Play(1));
    WorkingPlayerState.energy = 0;
    WorkingPlayerState.repairDroids = 2;
    WorkingPlayerState.armourLevel = 0;
    game.RunFrames(1);
    EXPECT_EQ(Player::repairing, 1);
    EXPECT_EQ(WorkingPlayerState.repairDroids, 1);
    int frames = 0;
    ASSERT_TRUE(game.RunUntil(
        [&] {
            ++frames;
            return Player::repairing == 0;
        },
        200));
    EXPECT_EQ(WorkingPlayerState.energy, 100);
    EXPECT_GE(frames * 20, 1900); // 20 steps of 5, a step each 100 ms
    EXPECT_LE(frames * 20, 2300);
    EXPECT_EQ(PlayerMode, PlayerFly);
    EXPECT_EQ(WorkingPlayerState.repairDroids, 1);
}

TEST_F(CombatFlight, BonusesInTheBeesWayAreCollectedForTheirGive)
{
    ASSERT_TRUE(Play(1));
    WorkingPlayerState.honeyCapacity = 100.0f;
    WorkingPlayerState.levelHoney = 90.0f;
    WorkingPlayerState.selectedWeapon = 2;
    WorkingPlayerState.cartridges = 9990;
    int honeyGive = BonusSistem::give[BonusHoneyMedium];
    int cartridgeGive = BonusSistem::give[BonusCartridges];
    ASSERT_GT(honeyGive, 0);
    ASSERT_GT(cartridgeGive, 0);

    // Honey: the give counts in full, the honey is cut back to the capacity.
    ASSERT_TRUE(DropAhead(BonusHoneyMedium, 40.0f));
    ASSERT_TRUE(game.RunUntil([] { return LevelStatistics.NumCollecteBonus == 1; }, 200));
    EXPECT_EQ(WorkingPlayerState.levelHoney, std::min(100.0f, 90.0f + static_cast<float>(honeyGive)));
    EXPECT_EQ(LevelStatistics.NumCollecteHoney, honeyGive);

    // Cartridges have no cap.
    ASSERT_TRUE(DropAhead(BonusCartridges, 40.0f));
    ASSERT_TRUE(game.RunUntil([] { return LevelStatistics.NumCollecteBonus == 2; }, 200));
    EXPECT_EQ(WorkingPlayerState.cartridges, 9990 + cartridgeGive);
}

// A stall hands the world one long frame; it moves as if 0.1 s had passed, so a shot still
// meets the target ahead of it and the scroll moves no further than that.
TEST_F(CombatFlight, OneTwoSecondFrameMovesTheWorldByATenthOfASecond)
{
    ASSERT_TRUE(Play(1));
    float shotY = PlayerPosition.y + MainGunMuzzle.y;
    StandingTarget* target = PlaceTarget({PlayerPosition.x, shotY, PlayerPosition.z + 90.0f}, 100);
    ASSERT_NE(target, nullptr);
    game.RunFrames(2); // the target's first update makes it testable
    game.ReleaseLeft(); // let go, then held: the latch makes the first shot come at once
    game.PressLeft();
    game.RunFrames(1);
    game.ReleaseLeft();
    int slot = -1;
    for (int s = 0; s < PlayerShotSlots; ++s)
        if (ShotSystem::records[s].used == 1)
            slot = s;
    ASSERT_GE(slot, 0);
    float shotZ = ShotSystem::records[slot].position.z;
    float scrollZ = ScrollPosition.z;

    game.SetFrameMilliseconds(2000);
    game.RunFrames(1);
    game.SetFrameMilliseconds(20);
    EXPECT_FLOAT_EQ(ScrollPosition.z - scrollZ, 25.0f * 0.1f);
    ASSERT_EQ(ShotSystem::records[slot].used, 1);
    EXPECT_FLOAT_EQ(ShotSystem::records[slot].position.z - shotZ, ShotSystem::speed[ShotMainGun01] * 0.1f);
    EXPECT_EQ(target->active, 1); // still inside the update window

    game.RunFrames(25);
    EXPECT_EQ(target->parts[0].health, 100 - ShotSystem::damage[ShotMainGun01]);
}

} // namespace
