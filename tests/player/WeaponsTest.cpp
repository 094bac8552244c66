// The fire buttons: the main gun's period, the secondary weapons on the shared cartridges,
// weapon 3's burst, the release latches and the hidden weapon cycling.
#include "BeeFixture.h"

#include "platform/window/Keys.h"
#include "world/PlayerWeapons.h"

#include <set>

namespace {

class Weapons : public BeeTest {
protected:
    // The left, the right or both buttons held from now on, pumped by one game frame.
    void Hold(bool left, bool right)
    {
        if (left)
            game.PressLeft();
        if (right)
            game.PressRight();
        game.RunFrames(1);
        ClearShots();
        ResetFireTimers();
    }

    // The shot types fired by n steps of the bee alone; the shots stay where they start.
    std::vector<int> StepsFire(int n, float seconds, std::vector<int>* firingSteps = nullptr)
    {
        std::vector<int> types;
        for (int i = 1; i <= n; ++i) {
            std::set<int> before;
            for (int s = 0; s < PlayerShotSlots; ++s)
                if (ShotSystem::records[s].used == 1)
                    before.insert(s);
            Step(seconds);
            for (int s = 0; s < PlayerShotSlots; ++s)
                if (ShotSystem::records[s].used == 1 && !before.count(s)) {
                    types.push_back(ShotSystem::records[s].type);
                    if (firingSteps)
                        firingSteps->push_back(i);
                }
        }
        return types;
    }
};

// Shots that appeared since the last frame: a slot newly used, or reused nearer the bee.
struct ShotWatch {
    ShotRecord last[ShotSlotCount] = {};
    int Fired()
    {
        int n = 0;
        for (int s = 0; s < PlayerShotSlots; ++s) {
            const ShotRecord& r = ShotSystem::records[s];
            if (r.used == 1 && (last[s].used != 1 || r.position.z < last[s].position.z))
                ++n;
            last[s] = r;
        }
        return n;
    }
};

TEST_F(Weapons, TheMainGunFiresAtItsPeriodAndAShotFliesOnToHitATarget)
{
    ASSERT_TRUE(Play(1));
    ASSERT_GT(ShotSystem::speed[ShotMainGun01], 0.0f); // Shot.ini read with the level
    ASSERT_GT(ShotSystem::damage[ShotMainGun01], 0);
    float shotY = PlayerPosition.y + MainGunMuzzle.y;
    StandingTarget* target =
        PlaceTarget({PlayerPosition.x, shotY, PlayerPosition.z + 120.0f}, 100);
    ASSERT_NE(target, nullptr);

    // The button let go, then held: a shot at once, then one each time 0.25 s has passed.
    game.ReleaseLeft();
    game.PressLeft();
    ShotWatch watch;
    std::vector<int> firing;
    std::vector<float> flight; // one shot's z, frame by frame
    int tracked = -1;
    for (int frame = 1; frame <= 50; ++frame) {
        game.RunFrames(1);
        if (watch.Fired() > 0)
            firing.push_back(frame);
        if (tracked < 0)
            for (int s = 0; s < PlayerShotSlots; ++s)
                if (ShotSystem::records[s].used == 1)
                    tracked = s;
        if (tracked >= 0 && ShotSystem::records[tracked].used == 1 && flight.size() < 3)
            flight.push_back(ShotSystem::records[tracked].position.z);
    }
    game.ReleaseLeft();
    game.RunFrames(30);
    EXPECT_EQ(firing, (std::vector<int>{1, 14, 27, 40}));
    // Straight ahead along +z at the weapon's speed.
    ASSERT_EQ(flight.size(), 3u);
    EXPECT_NEAR(flight[1] - flight[0], ShotSystem::speed[ShotMainGun01] * 0.02f, 0.01f);
    EXPECT_NEAR(flight[2] - flight[1], ShotSystem::speed[ShotMainGun01] * 0.02f, 0.01f);
    // Every shot has reached the target by now and taken the main gun's damage off it.
    EXPECT_EQ(target->parts[0].health, 100 - 4 * ShotSystem::damage[ShotMainGun01]);
    EXPECT_EQ(target->parts[0].alive, 1);
    EXPECT_EQ(WorkingPlayerState.countersChanged, 1);
}

// The period is passed, not reached: a frame that lands exactly on it does not fire.
TEST_F(Weapons, EachButtonFiresAtOnceOnAFreshPressThenWhenItsPeriodIsPassed)
{
    ASSERT_TRUE(Play(1));
    const struct {
        int weapon; // 0: the main gun on the left button
        std::vector<int> steps; // 1/16 s each, 20 of them
        int type;
    } rows[] = {
        {0, {1, 6, 11, 16}, ShotMainGun01},  // 0.25 s: four steps land on it, the fifth passes
        {1, {1, 6, 11, 16}, ShotMainGun01},  // 0.3 s
        {2, {1, 6, 11, 16}, ShotSecondGun01},
        {4, {1, 10, 19}, ShotSecondGun03},   // 0.5 s: eight steps land on it
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.weapon);
        bool left = row.weapon == 0;
        Hold(left, !left);
        WorkingPlayerState.selectedWeapon = left ? 0 : row.weapon;
        WorkingPlayerState.cartridges = 50;
        (left ? MouseLeftUp : MouseRightUp) = 1; // the release before this press
        std::vector<int> steps;
        std::vector<int> types = StepsFire(20, 0.0625f, &steps);
        EXPECT_EQ(steps, row.steps);
        EXPECT_EQ(types, std::vector<int>(row.steps.size(), row.type));
        EXPECT_EQ(WorkingPlayerState.cartridges, left ? 50 : 50 - static_cast<int>(row.steps.size()));
        game.ReleaseLeft();
        game.ReleaseRight();
    }
}

TEST_F(Weapons, Weapon3sBurstWithThreeCartridgesFiresThreeAndLeavesNone)
{
    ASSERT_TRUE(Play(1));
    WorkingPlayerState.selectedWeapon = 3;
    WorkingPlayerState.cartridges = 3;
    WorkingPlayerState.countersChanged = 0;
    ClearShots();
    ShotWatch watch;
    int fired = 0;
    game.PressRight();
    for (int frame = 0; frame < 60; ++frame) {
        game.RunFrames(1);
        fired += watch.Fired();
    }
    game.ReleaseRight();
    EXPECT_EQ(fired, 3);
    EXPECT_EQ(WorkingPlayerState.cartridges, 0);
    EXPECT_EQ(WorkingPlayerState.countersChanged, 1);
    for (int s = 0; s < PlayerShotSlots; ++s)
        if (ShotSystem::records[s].used == 1) {
            EXPECT_EQ(ShotSystem::records[s].type, ShotSecondGun02);
        }
}

TEST_F(Weapons, AFullBurstIsSixShotsAndANewOneWaitsForTheLastToRunOut)
{
    ASSERT_TRUE(Play(1));
    Hold(false, true);
    WorkingPlayerState.selectedWeapon = 3;
    WorkingPlayerState.cartridges = 100;
    std::vector<int> steps;
    std::vector<int> types = StepsFire(60, 0.02f, &steps);
    // 0.6 s of burst, a shot each time 0.1 s has passed, then at once the next burst.
    ASSERT_GE(steps.size(), 7u);
    EXPECT_EQ(std::vector<int>(steps.begin(), steps.begin() + 5), (std::vector<int>{6, 12, 18, 24, 30}));
    EXPECT_EQ(types, std::vector<int>(types.size(), ShotSecondGun02));
    EXPECT_EQ(WorkingPlayerState.cartridges, 100 - static_cast<int>(types.size()));
}

TEST_F(Weapons, WithoutCartridgesTheRightButtonFiresNothingAndTheMainGunStillFires)
{
    ASSERT_TRUE(Play(1));
    for (int weapon : {1, 2, 3, 4}) {
        SCOPED_TRACE(weapon);
        Hold(true, true);
        WorkingPlayerState.selectedWeapon = weapon;
        WorkingPlayerState.cartridges = 0;
        MouseLeftUp = MouseRightUp = 1;
        ClearShots();
        std::vector<int> types = StepsFire(50, 0.02f);
        EXPECT_EQ(types, (std::vector<int>{ShotMainGun01, ShotMainGun01, ShotMainGun01, ShotMainGun01}));
        for (int s = 0; s < PlayerShotSlots; ++s)
            if (ShotSystem::records[s].used == 1) {
                EXPECT_EQ(ShotSystem::records[s].position.y, PlayerPosition.y + MainGunMuzzle.y);
            }
        EXPECT_EQ(WorkingPlayerState.cartridges, 0);
        EXPECT_EQ(BurstTimer, 0.0f);
        game.ReleaseLeft();
        game.ReleaseRight();
    }
}

TEST_F(Weapons, TheReleaseLatchesAreTakenOnlyByTheWeaponsThatRepeat)
{
    ASSERT_TRUE(Play(1));
    const struct {
        int weapon;
        bool rightHeld;
        int latchAfter;
        int shots;
        bool burst;
    } rows[] = {
        {1, true, 0, 1, false}, {2, true, 0, 1, false}, {4, true, 0, 1, false},
        {3, true, 1, 0, true},  // the burst starts; its first shot comes after 0.1 s
        {0, true, 1, 0, false}, {1, false, 1, 0, false}, {3, false, 1, 0, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "weapon " << row.weapon << (row.rightHeld ? " held" : " free"));
        Hold(false, row.rightHeld);
        WorkingPlayerState.selectedWeapon = row.weapon;
        WorkingPlayerState.cartridges = 10;
        MouseRightUp = 1;
        MouseLeftUp = 1;
        std::vector<int> types = StepsFire(1, 0.02f);
        EXPECT_EQ(MouseRightUp, row.latchAfter);
        EXPECT_EQ(MouseLeftUp, 1); // the left button is not held
        EXPECT_EQ(static_cast<int>(types.size()), row.shots);
        EXPECT_EQ(BurstTimer > 0.0f, row.burst);
        game.ReleaseRight();
    }
}

TEST_F(Weapons, TheWheelCyclesTheWeaponOnlyWhileCAndOAreHeld)
{
    ASSERT_TRUE(Play(1));
    const struct {
        bool keysHeld;
        int start, up, down;
        int after;
        int latchesAfter; // both alike
    } rows[] = {
        {true, 4, 1, 0, 0, 0},  {true, 4, 0, 1, 3, 0}, {true, 0, 0, 1, 4, 0}, {true, 2, 1, 0, 3, 0},
        {true, 2, 1, 1, 1, 0},  // down is taken first
        {false, 4, 1, 0, 4, 1}, {false, 2, 0, 1, 2, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.start << " up " << row.up << " down " << row.down);
        if (row.keysHeld) {
            game.KeyDown('C');
            game.KeyDown('O');
        }
        game.RunFrames(1);
        WorkingPlayerState.selectedWeapon = row.start;
        MouseWheelUp = row.up;
        MouseWheelDown = row.down;
        Step(0.02f);
        EXPECT_EQ(WorkingPlayerState.selectedWeapon, row.after);
        if (row.latchesAfter == 0) {
            EXPECT_EQ(MouseWheelUp, 0);
            EXPECT_EQ(MouseWheelDown, 0);
        } else {
            EXPECT_EQ(MouseWheelUp, row.up);
            EXPECT_EQ(MouseWheelDown, row.down);
        }
        game.KeyUp('C');
        game.KeyUp('O');
        MouseWheelUp = MouseWheelDown = 0;
    }
}

// The shot is not asked after: with no free slot the cartridge is spent all the same.
TEST_F(Weapons, AFullPoolStillCostsTheCartridge)
{
    ASSERT_TRUE(Play(1));
    for (int s = 0; s < PlayerShotSlots; ++s)
        ShotSystem::records[s].used = 1;
    for (int weapon : {1, 2, 4}) {
        WorkingPlayerState.cartridges = 5;
        WorkingPlayerState.countersChanged = 0;
        int (*fire[])() = {nullptr, Player::FireWeapon1, Player::FireWeapon2, nullptr, Player::FireWeapon4};
        fire[weapon]();
        EXPECT_EQ(WorkingPlayerState.cartridges, 4) << weapon;
        EXPECT_EQ(WorkingPlayerState.countersChanged, 1);
    }
    Player::FireWeapon3Burst();
    EXPECT_EQ(WorkingPlayerState.cartridges, 3);
    EXPECT_EQ(LiveShots(ShotSidePlayer), PlayerShotSlots);
    ClearShots();
}

TEST_F(Weapons, NothingFiresOutsideFlight)
{
    ASSERT_TRUE(Play(1));
    for (int mode : {PlayerReturnToCentre, PlayerHoldCentre}) {
        Hold(true, true);
        PlayerMode = mode;
        WorkingPlayerState.selectedWeapon = 1;
        WorkingPlayerState.cartridges = 10;
        MouseLeftUp = MouseRightUp = 1;
        EXPECT_TRUE(StepsFire(30, 0.02f).empty());
        EXPECT_EQ(WorkingPlayerState.cartridges, 10);
        game.ReleaseLeft();
        game.ReleaseRight();
    }
}

} // namespace
