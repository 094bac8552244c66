// The harmful plants on the generated models: the flytrap's bite and its mouth, the stings of
// the bad mushrooms and the sundew, each once and straight from the honey, the burst of a
// head shot off, and the harmless mushrooms' bonuses.
#include "EnemyFixture.h"

#include "world/objects/HarmfulPlants.h"

namespace {

class HarmfulPlants : public EnemyFixture {
protected:
    HarmfulPlants() : EnemyFixture(Models::GeneratedLevel) {}
    // A plant at (0, 0, 100), stepped into its acting state.
    EnemyObject& Standing(int typeId, int modelOf = 0)
    {
        EnemyObject& o = Make(typeId, {0, 0, 100}, {}, modelOf);
        EXPECT_TRUE(StepUntilState(o, EnemyActing, 3)) << typeId;
        return o;
    }
    void BeeOnHead(const EnemyObject& o) { PlayerPosition = PartAt(o, 0); }
};

TEST_F(HarmfulPlants, AFlytrapBitesOnceShutsItsMouthFrameByFrameAndNeverBursts)
{
    EnemyObject& o = Standing(338);
    auto& trap = static_cast<Flytrap&>(o);
    const int take = EnemyObject::ReadEnemyIni("EN_FLYTRAP_01", "take");
    ASSERT_GT(take, 0);
    EXPECT_EQ(o.parts[0].take, take);
    EXPECT_EQ(o.parts[0].health, EnemyObject::ReadEnemyIni("EN_FLYTRAP_01", "have"));
    EXPECT_EQ(o.hittableCount, 5);
    EXPECT_EQ(o.collisionMode, CollisionSphere);
    EXPECT_EQ(LevelStatistics.NumMushroom, 1);

    Player::repairing = 1; // a plant takes its honey all the same
    BeeOnHead(o);
    Step(o);
    EXPECT_FLOAT_EQ(WorkingPlayerState.levelHoney, 100.0f - take);
    EXPECT_EQ(WorkingPlayerState.countersChanged, 1);
    EXPECT_EQ(HutFlashActive, 1);
    EXPECT_EQ(LevelStatistics.NumLoseHoney, 0);
    EXPECT_EQ(sounds.Played(), std::vector<int>{SfxBeeToBadMush});
    EXPECT_EQ(o.parts[0].visible, 0);
    EXPECT_EQ(o.parts[0].alive, 0);
    EXPECT_EQ(o.parts[2].visible, 1); // the first mouth frame at once
    EXPECT_EQ(o.parts[0].worldPosition.y, PartAt(o, 0).y);

    // Each further frame after more than 0.05 s: 2, (0.04 s) 2, (0.06 s) 3, ... stays on 4.
    std::vector<int> shown;
    for (int frame = 0; frame < 12; ++frame) {
        Step(o);
        int visibleMouth = -1;
        for (int j = 2; j <= 4; ++j)
            if (o.parts[j].visible)
                visibleMouth = visibleMouth < 0 ? j : 99;
        shown.push_back(visibleMouth);
    }
    EXPECT_EQ(shown, (std::vector<int>{2, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4}));
    EXPECT_EQ(trap.biting, 0);
    EXPECT_EQ(trap.mouthFrame, 4);

    // Its head is dead: a second touch and shots cost and do nothing.
    HutFlashActive = 0;
    int shot = ShootAt(PartAt(o, 0));
    Step(o, 3);
    EXPECT_FLOAT_EQ(WorkingPlayerState.levelHoney, 100.0f - take);
    EXPECT_EQ(HutFlashActive, 0);
    EXPECT_EQ(ShotSystem::records[shot].used, 1);
    EXPECT_EQ(o.state, EnemyActing);
    EXPECT_EQ(LevelStatistics.NumDeadMushroom, 0);
}

// Touching the head of each harmful plant: what it plays and whether it stays standing.
TEST_F(HarmfulPlants, EachStingCostsItsTakeOnceAndOnlyTheBadMushroomsOtherThan332Burst)
{
    const struct {
        int typeId, modelOf;
        const char* section;
        std::vector<int> sounds; // in the touch's frame
        int state;               // after it
        int headVisible;
        int burst;
    } cases[] = {
        {330, 0, "EN_MUSHROOM_06", {SfxBeeToBadMush, SfxBadMushDestroy}, EnemyDying, 0, 1},
        {334, 0, "EN_MUSHROOM_10", {SfxBeeToBadMush, SfxBadMushDestroy}, EnemyDying, 0, 1},
        {332, 0, "EN_MUSHROOM_08", {SfxBeeToBadMush, SfxBadMushDestroy}, EnemyActing, 1, 0},
        {344, BadMushroomModel, "EN_ROSYANKA_01", {SfxBeeToBadMush}, EnemyActing, 1, 0},
        {345, BadMushroomModel, "EN_ROSYANKA_02", {SfxBeeToBadMush}, EnemyActing, 1, 0},
        {346, BadMushroomModel, nullptr, {SfxBeeToBadMush}, EnemyActing, 1, 0}, // no section: 100 and 20
        {338, 0, "EN_FLYTRAP_01", {SfxBeeToBadMush}, EnemyActing, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typeId);
        ClearLevelStatistics();
        WorkingPlayerState.levelHoney = 100;
        EnemyObject& o = Standing(c.typeId, c.modelOf);
        const int take = c.section ? EnemyObject::ReadEnemyIni(c.section, "take") : 20;
        EXPECT_EQ(o.parts[0].health, c.section ? EnemyObject::ReadEnemyIni(c.section, "have") : 100);
        sounds.Clear();
        BeeOnHead(o);
        Step(o);
        EXPECT_EQ(sounds.Played(), c.sounds);
        EXPECT_EQ(o.state, c.state);
        EXPECT_EQ(o.parts[0].visible, c.headVisible);
        EXPECT_EQ(o.parts[0].alive, 0);
        EXPECT_EQ(LevelStatistics.NumDeadMushroom, c.burst);
        EXPECT_EQ(WorkingPlayerState.kills, 0); // a touch is no kill
        Step(o, 5);
        EXPECT_FLOAT_EQ(WorkingPlayerState.levelHoney, 100.0f - take);
        EXPECT_EQ(LevelStatistics.NumLoseHoney, 0);
        PlayerPosition = {0, 25, -1000};
    }
}

// A bite or sting bigger than the honey held takes only what is there; the bite of a flytrap
// as much as the sting of a sundew, and the same while a repair droid works.
TEST_F(HarmfulPlants, AStingBiggerThanTheHoneyHeldTakesOnlyWhatIsThere)
{
    const int biteOf338 = EnemyObject::ReadEnemyIni("EN_FLYTRAP_01", "take");
    ASSERT_GT(biteOf338, 1);
    const struct {
        int typeId, modelOf, take;
        float honey, left;
        int repairing;
    } cases[] = {
        {346, BadMushroomModel, 20, 5, 0, 0},
        {346, BadMushroomModel, 20, 0, 0, 0},
        {346, BadMushroomModel, 20, 20, 0, 0},
        {346, BadMushroomModel, 20, 50, 30, 0},
        {338, 0, biteOf338, 1, 0, 0},
        {338, 0, biteOf338, 0, 0, 1},
        {338, 0, biteOf338, static_cast<float>(biteOf338) - 0.5f, 0, 1},
        {338, 0, biteOf338, static_cast<float>(biteOf338) + 7, 7, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typeId);
        EnemyObject& o = Standing(c.typeId, c.modelOf);
        ASSERT_EQ(o.parts[0].take, c.take);
        WorkingPlayerState.levelHoney = c.honey;
        Player::repairing = c.repairing;
        HutFlashActive = 0;
        BeeOnHead(o);
        Step(o);
        EXPECT_EQ(o.parts[0].alive, 0) << c.honey;
        EXPECT_EQ(HutFlashActive, 1) << c.honey;
        EXPECT_FLOAT_EQ(WorkingPlayerState.levelHoney, c.left) << c.honey;
        Step(o, 10); // the mouth shuts; nothing more is taken
        EXPECT_FLOAT_EQ(WorkingPlayerState.levelHoney, c.left) << c.honey;
        PlayerPosition = {0, 25, -1000};
    }
}

TEST_F(HarmfulPlants, AFlytrapShotInTheHeadBurstsAndItsPiecesFallToTheGround)
{
    EnemyObject& o = Standing(338);
    const int frames = ShootOff(o, 0);
    ASSERT_GT(frames, 0);
    // The kill, the light and the burst in the frame the head came off.
    EXPECT_EQ(WorkingPlayerState.kills, 1);
    EXPECT_EQ(o.state, EnemyDying);
    EXPECT_EQ(o.step, 1);
    EXPECT_EQ(o.collisionChecks, 0);
    EXPECT_EQ(LevelStatistics.NumDeadMushroom, 1);
    EXPECT_EQ(sounds.Count(SfxBadMushDestroy), 1);
    EXPECT_EQ(o.parts[0].visible, 0);
    EXPECT_EQ(o.parts[1].visible, 1); // the stalk stays
    std::vector<V> start;
    for (int j = 5; j < o.partCount; ++j) {
        EXPECT_EQ(o.parts[j].visible, 1) << j;
        start.push_back(o.parts[j].worldPosition);
        EXPECT_FLOAT_EQ(start.back().y, o.position.y + o.parts[j].centre.y) << j;
    }
    ASSERT_FALSE(start.empty());

    // The pieces fly off in the next frame and come down; one frame after the last has landed
    // the plant lies beaten, and it never bursts a second time.
    Step(o);
    for (int j = 5; j < o.partCount; ++j)
        EXPECT_NE(o.parts[j].worldPosition.y, start[j - 5].y) << j;
    int lastMove = -1, frame = 0;
    for (; frame < 500 && o.state == EnemyDying; ++frame) {
        std::vector<float> before;
        for (int j = 5; j < o.partCount; ++j)
            before.push_back(o.parts[j].worldPosition.y);
        Step(o);
        for (int j = 5; j < o.partCount; ++j)
            if (o.parts[j].worldPosition.y != before[j - 5])
                lastMove = frame;
    }
    ASSERT_EQ(o.state, EnemyBeaten);
    EXPECT_EQ(lastMove, frame - 2);
    for (int j = 5; j < o.partCount; ++j) {
        EXPECT_LE(o.parts[j].worldPosition.y, 0.0f) << j;
        EXPECT_TRUE(Finite(o.parts[j].worldPosition));
        EXPECT_EQ(o.parts[j].shadowSlot, NoShadow); // plants leave no blob shadows
    }
    Step(o, 10);
    EXPECT_EQ(LevelStatistics.NumDeadMushroom, 1);
    EXPECT_EQ(sounds.Count(SfxBadMushDestroy), 1);
}

TEST_F(HarmfulPlants, BurstPiecesThatStartOnTheGroundNeverMove)
{
    EnemyObject& o = Make(330, {0, -40, 100}); // sunk: every piece at or below the ground
    ASSERT_TRUE(StepUntilState(o, EnemyActing, 3));
    o.state = EnemyDying;
    Step(o); // the burst
    std::vector<V> start;
    for (int j = 2; j < o.partCount; ++j)
        start.push_back(o.parts[j].worldPosition);
    Step(o);
    EXPECT_EQ(o.state, EnemyBeaten);
    for (int j = 2; j < o.partCount; ++j)
        EXPECT_EQ(o.parts[j].worldPosition.y, start[j - 2].y);
}

// Each harmless mushroom drops its one bonus kind over its cap when it comes into play, half
// of the time; cartridges only for a bee with a weapon. It is never hit nor touched.
TEST_F(HarmfulPlants, AHarmlessMushroomDropsItsBonusAndTheBeeCollectsIt)
{
    const struct {
        int typeId, kind, weapon, placed;
    } cases[] = {
        {325, BonusCartridges, 1, 1},  {326, BonusCartridges, 2, 1},  {327, BonusHoneyMedium, 0, 1},
        {328, BonusHoneyLarge, 0, 1},  {329, BonusHoneySmall, 0, 1},  {325, BonusCartridges, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typeId);
        for (BonusRecord& b : BonusSistem::records)
            b.kind = BonusFree;
        ClearLevelStatistics();
        WorkingPlayerState.selectedWeapon = c.weapon;
        WorkingPlayerState.levelHoney = 0;
        EnemyObject& o = Make(c.typeId, {30, 0, 120});
        EXPECT_EQ(o.parts[0].alive, 0);
        Step(o, 2); // new, then waiting
        // Seed the shared sequence so that the drop's own draw comes out placing.
        SeedNextDraw(2);
        Step(o); // preparing: the drop
        EXPECT_EQ(o.state, EnemyActing);
        std::vector<const BonusRecord*> bonuses = Bonuses();
        ASSERT_EQ(static_cast<int>(bonuses.size()), c.placed);
        EXPECT_EQ(LevelStatistics.NumBonus, c.placed);
        if (!c.placed)
            continue;
        const BonusRecord& b = *bonuses[0];
        EXPECT_EQ(b.kind, c.kind);
        EXPECT_FLOAT_EQ(b.position.x, 30.0f);
        EXPECT_FLOAT_EQ(b.position.y, o.parts[0].boxHigh.y + 5.0f);
        EXPECT_FLOAT_EQ(b.position.z, 120.0f);
        // The bonus floats within the bee's reach of its flying height.
        EXPECT_LT(std::fabs(b.position.y - 25.0f), PlayerRadius + 5.0f);

        // The bee flies through cap and bonus: no sting, the bonus is taken.
        int shot = ShootAt(PartAt(o, 0));
        PlayerPosition = {b.position.x, 25.0f, b.position.z};
        Step(o, 3);
        EXPECT_EQ(ShotSystem::records[shot].used, 1);
        EXPECT_EQ(HutFlashActive, 0);
        BonusSistem::Update();
        EXPECT_EQ(LevelStatistics.NumCollecteBonus, 1);
        if (c.kind <= BonusHoneyLarge) {
            EXPECT_FLOAT_EQ(WorkingPlayerState.levelHoney, static_cast<float>(BonusSistem::give[c.kind]));
        }
        ShotSystem::records[shot].used = 0;
        PlayerPosition = {0, 25, -1000};
    }
}

} // namespace
