// The bonuses: the three drops and their chances, the pick-up with the honey cap and the
// cartridges, misses, the spin and bob, and what Init reads.
#include "EffectsFixture.h"

#include "engine/Mesh.h"
#include "world/CellManager.h"
#include "world/LevelStatistics.h"
#include "world/Player.h"
#include "world/PlayerState.h"
#include "world/effects/BonusSistem.h"

#include <filesystem>
#include <set>

namespace {

// Drives the bonus pool one call at a time and reads the results straight from its records, the
// player's counters and the level statistics. The pool, the player state, the scroll position and
// the frame time are globals, so the set-up puts them back to known values before each test and
// then initialises the pool. A test usually places a bonus through one of the drops, moves the bee
// or the view, and calls Update, which is where pick-ups, misses and motion happen. Since a drop
// may place nothing by chance, tests retry it, repeat it many times or replay the random sequence.
class BonusTest : public EffectsTest {
protected:
    void SetUp() override
    {
        EffectsTest::SetUp();
        WorkingPlayerState = PlayerState{};
        WorkingPlayerState.honeyCapacity = 100;
        WorkingPlayerState.selectedWeapon = 1;
        ClearLevelStatistics();
        ScrollPosition = {0, 0, 0};
        BeeFarAway();
        BonusSistem::Init();
    }
    void TearDown() override { BonusSistem::Destroy(); }

    // Parks the bee out of reach of bonuses dropped near the origin. The radius stays at a working
    // 23, so a test can cause a pick-up by moving PlayerPosition alone.
    static void BeeFarAway()
    {
        PlayerPosition = {1000, 25, 1000};
        PlayerRadius = 23;
    }
    static int Live()
    {
        int n = 0;
        for (const BonusRecord& b : BonusSistem::records)
            n += b.kind != BonusFree;
        return n;
    }
    // Drops until one lands; its slot.
    static int PlaceOne(int kind, float x, float y, float z)
    {
        // A drop may come to nothing by chance, so it is repeated. Success is judged by the count
        // of live records and not by the answer, because a cartridge request without a weapon
        // answers 1 and places nothing.
        for (int tries = 0; tries < 100; ++tries) {
            int before = Live();
            BonusSistem::Drop(kind, x, y, z);
            // The slot is recognised by its x alone, searching from the top, so bonuses that live
            // together need different x values to be told apart.
            if (Live() > before)
                for (int s = BonusCapacity - 1; s >= 0; --s)
                    if (BonusSistem::records[s].kind != BonusFree && BonusSistem::records[s].position.x == x)
                        return s;
        }
        // This failure does not stop the test; slot 0 is returned so that the caller still has a
        // valid index.
        ADD_FAILURE() << "no bonus placed";
        return 0;
    }
};

TEST_F(BonusTest, ACartridgeDropNeedsAWeaponAndEveryOtherRequestIsCounted)
{
    // With no weapon selected the request is answered with 1, yet nothing is placed and the
    // statistics do not count it.
    WorkingPlayerState.selectedWeapon = 0;
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(BonusSistem::Drop(BonusCartridges, 0, 0, 0), 1);
    EXPECT_EQ(Live(), 0);
    EXPECT_EQ(LevelStatistics.NumBonus, 0);

    WorkingPlayerState.selectedWeapon = 2;
    // The odd values of the sequence are counted first, then the same seed is set again so that
    // the drops draw the same numbers. The match relies on each request taking one number, whether
    // it places a bonus or not.
    plat::SeedRand(4242);
    int heads = 0;
    for (int i = 0; i < 12; ++i)
        heads += plat::Rand() % 2 == 1;
    plat::SeedRand(4242);
    int answeredOne = 0;
    for (int i = 0; i < 12; ++i)
        answeredOne += BonusSistem::Drop(BonusCartridges, float(i), 0, 0);
    EXPECT_EQ(LevelStatistics.NumBonus, 12) << "requests are counted, not bonuses placed";
    EXPECT_EQ(Live(), heads);
    EXPECT_EQ(answeredOne, heads);
    // Guards the seed itself: 3 to 9 successes out of 12 show that both outcomes really occurred.
    EXPECT_GT(heads, 2);
    EXPECT_LT(heads, 10);
}

TEST_F(BonusTest, CollectingAddsTheGiveWithTheHoneyCapButCartridgesUncapped)
{
    struct Case {
        int kind, give;
        float honey;
        int cartridges;
        float honeyAfter;
        int collectedHoney, cartridgesAfter;
    } cases[] = {
        {2, 30, 90, 0, 100, 30, 0},       // cut back to the capacity, counted in full
        {1, 5, 20, 0, 25, 5, 0},
        {3, 20, 100, 7, 100, 20, 7},
        {4, 25, 50, 990, 50, 0, 1015},    // no cap on cartridges
        {11, 1, 50, 3, 50, 0, 3},         // counted, nothing more
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Init reads the gives again, so it must come before the case writes its own.
        BonusSistem::Init();
        ClearLevelStatistics();
        WorkingPlayerState.levelHoney = c.honey;
        WorkingPlayerState.cartridges = c.cartridges;
        WorkingPlayerState.countersChanged = 0;
        // Kinds above BonusGiveKinds have no entry in the table; for kind 11 the value goes to
        // entry 1, which that pick-up does not use.
        BonusSistem::give[c.kind <= BonusGiveKinds ? c.kind : 1] = c.give;
        int slot = PlaceOne(c.kind, 10, 3, 40);
        // The bee is 22 above the bonus, less than the radii 23 + 5, so the next Update collects
        // it.
        PlayerPosition = {10, 25, 40};
        BonusSistem::Update();
        EXPECT_EQ(BonusSistem::records[slot].kind, BonusFree);
        EXPECT_EQ(WorkingPlayerState.levelHoney, c.honeyAfter);
        EXPECT_EQ(WorkingPlayerState.cartridges, c.cartridgesAfter);
        EXPECT_EQ(LevelStatistics.NumCollecteHoney, c.collectedHoney);
        EXPECT_EQ(LevelStatistics.NumCollecteBonus, 1);
        EXPECT_EQ(WorkingPlayerState.countersChanged, 1);
        BeeFarAway();
    }
}

TEST_F(BonusTest, TheBeeMustOverlapTheBasePositionNotTheBobbingOne)
{
    int slot = PlaceOne(BonusHoneySmall, 0, 0, 100);
    // Measured from the bobbing height the distance would be 21, well inside the reach of 20 + 5,
    // so a pick-up here would show that the wrong position is used.
    BonusSistem::records[slot].bobHeight = 4;
    PlayerRadius = 20;
    PlayerPosition = {0, 25, 100}; // exactly touching the base sphere of radius 5
    BonusSistem::Update();
    EXPECT_NE(BonusSistem::records[slot].kind, BonusFree);
    PlayerPosition = {0, 24.9f, 100};
    BonusSistem::Update();
    EXPECT_EQ(BonusSistem::records[slot].kind, BonusFree);
}

TEST_F(BonusTest, ABonusFiftyUnitsBehindTheViewStaysAndOneFurtherIsMissed)
{
    ScrollPosition = {0, 0, 100};
    // 100 - 50 is exactly the limit and stays; 100 - 49.99 = 50.01 is past it and is missed.
    int kept = PlaceOne(BonusHoneySmall, 1, 0, 50);
    int missed = PlaceOne(BonusHoneySmall, 2, 0, 49.99f);
    BonusSistem::Update();
    EXPECT_NE(BonusSistem::records[kept].kind, BonusFree);
    EXPECT_EQ(BonusSistem::records[missed].kind, BonusFree);
    EXPECT_EQ(LevelStatistics.NumNotCollecteBonus, 1);
    EXPECT_EQ(LevelStatistics.NumCollecteBonus, 0);
}

TEST_F(BonusTest, AFullPoolAnswersEveryDropWithZero)
{
    for (BonusRecord& b : BonusSistem::records)
        b.kind = 12;
    // One answer of 0 could be mere chance, so each drop is asked 40 times.
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(BonusSistem::Drop(BonusHoneyLarge, 0, 0, 0), 0);
        EXPECT_EQ(BonusSistem::DropRandom(0, 0, 0), 0);
        EXPECT_EQ(BonusSistem::DropMixed(0, 0, 0), 0);
    }
    for (const BonusRecord& b : BonusSistem::records)
        EXPECT_EQ(b.kind, 12);
}

TEST_F(BonusTest, TheRandomDropsChooseFromTheirTables)
{
    struct Case {
        const char* name;
        int (*drop)(float, float, float);
        std::set<int> kinds;
        float y;
    } cases[] = {
        {"random", BonusSistem::DropRandom, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, 7},
        {"mixed", BonusSistem::DropMixed, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 5}, // always at height 5
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::set<int> seen;
        int placed = 0;
        // Enough draws for each kind in a table to turn up; comparing whole sets also catches a
        // kind that does not belong there.
        for (int i = 0; i < 3000; ++i) {
            // Emptying the pool each time makes the drop land in slot 0, the only one looked at.
            BonusSistem::Init();
            placed += c.drop(3, 7, 9);
            if (BonusSistem::records[0].kind != BonusFree) {
                seen.insert(BonusSistem::records[0].kind);
                EXPECT_EQ(BonusSistem::records[0].position.y, c.y);
            }
        }
        EXPECT_EQ(seen, c.kinds);
        EXPECT_GT(placed, 0);
    }
}

TEST_F(BonusTest, ARandomDropRisesSlowlyThenBobsAndKeepsItsSlotsSpin)
{
    BonusRecord& b = BonusSistem::records[0];
    b.spin = b.bobHeight = 0; // as a slot never used before
    int placed = 0;
    for (int i = 0; i < 100 && !placed; ++i)
        placed = BonusSistem::DropRandom(0, 0, 0);
    ASSERT_EQ(placed, 1);
    ASSERT_NE(b.kind, BonusFree);
    FrameSeconds = 0.1f;
    // At a speed of 1 and 0.1 seconds a frame, 49 updates rise to 4.9, just short of the top at 5.
    for (int i = 0; i < 49; ++i)
        BonusSistem::Update();
    EXPECT_NEAR(b.bobHeight, 4.9f, 1e-3f);
    EXPECT_EQ(b.bobSpeed, 1.0f);
    // Two updates, because rounding in the sum decides whether the fiftieth or the fifty-first
    // makes the turn.
    BonusSistem::Update();
    BonusSistem::Update();
    EXPECT_EQ(b.bobSpeed, -8.0f) << "turned at the top";
    float low = 100, high = -100;
    // A step is now 8 * 0.1 = 0.8, so 98 updates cross the range of 5 many times. The bob may end
    // a crossing up to a step off the limit, hence the tolerance of 0.85 below.
    for (int i = 0; i < 98; ++i) {
        BonusSistem::Update();
        low = std::min(low, b.bobHeight);
        high = std::max(high, b.bobHeight);
        EXPECT_EQ(std::abs(b.bobSpeed), 8.0f) << i;
    }
    EXPECT_NEAR(low, 0.0f, 0.85f);
    EXPECT_NEAR(high, 5.0f, 0.85f);
    // 49 + 2 + 98 = 149 updates, each adding 0.11, with no wrap at a full turn.
    EXPECT_NEAR(b.spin, 149 * 0.11f, 1e-2f);
    // The base is at height 0, so the model's height is the bob height itself.
    EXPECT_NEAR(b.world.m[3][1], b.bobHeight, 1e-5f) << "the model bobs above its base";

    // Collected, then the slot's next bonus spins on from there; whether it also bobs on from
    // where the last one was depends on the drop (below).
    PlayerPosition = {0, 0, 0};
    BonusSistem::Update();
    ASSERT_EQ(b.kind, BonusFree);
    float spin = b.spin;
    BeeFarAway();
    PlaceOne(BonusHoneySmall, 0, 0, 0);
    EXPECT_EQ(b.spin, spin);
    // A requested bonus starts bobbing at 5, unlike the slow rise at 1 of a random drop.
    EXPECT_EQ(b.bobSpeed, 5.0f);
}

// A requested bonus starts its bob from its base; the random drops take the slot as the last
// bonus left it, bob height and all.
TEST_F(BonusTest, OnlyTheRandomDropsKeepTheBobHeightTheSlotsLastBonusLeft)
{
    const struct {
        const char* name;
        int (*drop)(float, float, float);
        float bobAfter;
    } cases[] = {
        {"requested", [](float x, float y, float z) { return BonusSistem::Drop(BonusHoneySmall, x, y, z); }, 0.0f},
        {"random", BonusSistem::DropRandom, 3.5f},
        {"mixed", BonusSistem::DropMixed, 3.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BonusSistem::Init();
        BonusRecord& b = BonusSistem::records[0];
        // Set after Init and before the drop, so that what is left afterwards shows which fields
        // the drop resets.
        b.bobHeight = 3.5f; // where the slot's last bonus was when it went
        b.spin = 1.25f;
        int placed = 0;
        for (int i = 0; i < 100 && !placed; ++i)
            placed = c.drop(4, 2, 8) == 1 && b.kind != BonusFree;
        ASSERT_TRUE(placed);
        EXPECT_EQ(b.bobHeight, c.bobAfter);
        EXPECT_EQ(b.spin, 1.25f) << "every drop keeps the slot's spin";
        // With no time passing, Update builds the model's matrix without moving the bob. The
        // random drop is drawn at 2 + 3.5 = 5.5, the mixed one at 5 + 3.5 = 8.5.
        FrameSeconds = 0.0f;
        BonusSistem::Update();
        EXPECT_EQ(b.world.m[3][1], b.position.y + c.bobAfter) << "drawn at that height above its base";
    }
}

TEST_F(BonusTest, InitReadsTheGivesAndThePillOffsetsAndSaysSo)
{
    // These come from the data set's Bonus.ini, read by the Init in SetUp.
    EXPECT_EQ(BonusSistem::give[1], 5);
    EXPECT_EQ(BonusSistem::give[2], 10);
    EXPECT_EQ(BonusSistem::give[3], 20);
    EXPECT_EQ(BonusSistem::give[4], 25);
    // A separate copy of the model gives the expected offsets: half the highest x of subsets 1 and
    // 3.
    Mesh pill;
    pill.Load("DATA/Player/Pilule_01.X");
    ASSERT_GE(pill.subsetBounds.size(), 4u);
    EXPECT_EQ(BonusSistem::pillOffset[0], pill.subsetBounds[1].highX / 2);
    EXPECT_EQ(BonusSistem::pillOffset[1], pill.subsetBounds[3].highX / 2);
    EXPECT_GT(BonusSistem::pillOffset[0], 0.0f);
    pill.Release();
    EXPECT_NE(game.Log().find("Init BonusSistem -  - OK\n"), std::string::npos);

    // Without the file every bonus gives 1.
    std::filesystem::remove(game.Dir().PathOf("DATA/Player/Bonus.ini"));
    BonusSistem::Init();
    for (int kind = 1; kind <= BonusGiveKinds; ++kind)
        EXPECT_EQ(BonusSistem::give[kind], 1) << kind;
    BonusSistem::Destroy();
    EXPECT_NE(game.Log().find("Destroy BonusSistem -  - OK\n"), std::string::npos);
    // Initialised again so that the Destroy in TearDown has a live system to take down.
    BonusSistem::Init();
}

} // namespace
