// Frames of play with the plants, flyers and props in the corridor ahead: standing and flying,
// a dragonfly's volley in the air, and broken things with their pieces in flight and then
// lying in their blob shadows. Each frame is kept under build/frames for a person to look at,
// and is checked to show the kinds (the same view with them hidden differs) in no magenta.
#include "EnemyFixture.h"

#include "engine/Graphics.h"
#include "play/FrameShowing.h"
#include "world/LevelData.h"

namespace {

struct Placement {
    int typeId;
    V at;
    float heading = 0;
    int modelOf = 0;
};

class KindsFrames : public EnemyFixture {
protected:
    KindsFrames() : EnemyFixture(Models::GeneratedLevel) {}
    // The start cell's enemy layer replaced by the placements, populated afresh.
    void Populate(const std::vector<Placement>& placements)
    {
        for (const Placement& p : placements)
            if (p.modelOf)
                TypeToMesh[p.typeId] = TypeToMesh[p.modelOf];
        GameProcessor* held = nullptr;
        for (GameProcessor& p : GameProcessors)
            if (p.active == 1 && p.cell == 2)
                held = &p;
        ASSERT_NE(held, nullptr);
        held->DestoryGameProcessor();
        EnemyCellRecord& r = EnemyLevelData[2];
        r = EnemyCellRecord{};
        for (const Placement& p : placements)
            r.entries[r.count++] = EnemyEntry{{p.at.x, p.at.y, p.at.z}, {0, p.heading, 0}, p.typeId, 1, 0};
        held->InitCell(2);
        cell = held;
    }

    EnemyObject* Find(int typeId) const
    {
        for (int i = 0; i < cell->enemyCount; ++i)
            if (cell->enemyObjects[i]->typeId == typeId)
                return cell->enemyObjects[i];
        return nullptr;
    }

    void Fly(int frames)
    {
        generated->DrawFrames(false);
        generated->RunFrames(frames);
    }

    // The next frame kept, every object of the cell in it: the share of the pixels they change.
    double Capture(const std::string& name)
    {
        return KeepFrameShowing(*generated, std::vector<EnemyObject*>(cell->enemyObjects, cell->enemyObjects + cell->enemyCount),
                                name);
    }

    GameProcessor* cell = nullptr;
};

const std::vector<Placement> Corridor = {
    {338, {-70, 0, 150}},                     // flytrap
    {330, {-30, 0, 170}},                     // a bad mushroom
    {327, {20, 0, 140}},                      // a harmless one with its bonus
    {472, {60, 40, 230}},                     // a dragonfly at its height
    {494, {-100, 0, 200}, 0.6f},              // a fly bug on the ground, about to rise
    {508, {90, 0, 120}},                      // a butterfly
    {514, {0, 0, 80}, 1.2f},                  // the ladybug
    {519, {-120, 0.5f, 260}, 0.4f},           // a leaf
    {205, {130, 0, 180}, 0.3f},               // scenery
    {371, {40, 0, 260}, 0.5f, BadMushroomModel}, // a breakable prop
    {456, {0, 0, 300}, 0, BadMushroomModel},  // a crossing prop, entering from the right
    {547, {-40, 0, 300}, 0, FlytrapModel},    // a falling prop
};

TEST_F(KindsFrames, TheKindsStandFlyAndFire)
{
    Populate(Corridor);
    Fly(100); // two seconds: the fly bug and the butterfly rise
    EXPECT_GT(Capture("kinds_alive.png"), 0.02);
    EnemyObject* bug = Find(494);
    ASSERT_NE(bug, nullptr);
    EXPECT_GT(bug->position.y, 10.0f);

    // On to the next volley, then a few frames of its shots in the air.
    int frames = 0, before = UsedShots(ShotSideEnemy);
    while (UsedShots(ShotSideEnemy) <= before && frames++ < 400) {
        before = UsedShots(ShotSideEnemy);
        Fly(1);
    }
    ASSERT_GT(UsedShots(ShotSideEnemy), before);
    Fly(5);
    EXPECT_GT(Capture("kinds_firing.png"), 0.02);
}

TEST_F(KindsFrames, BrokenThingsThrowTheirPiecesAndLieInTheirShadows)
{
    Populate(Corridor);
    Fly(20);
    // Shots into the flytrap's head, the mushroom's cap, the breakable prop and the falling
    // prop's holder, one each frame until each is off.
    struct Target {
        int typeId, part;
        float height;
    } targets[] = {{338, 0, -1}, {330, 0, -1}, {371, 0, 15}, {547, 2, 20}};
    for (const Target& t : targets) {
        EnemyObject* o = Find(t.typeId);
        ASSERT_NE(o, nullptr) << t.typeId;
        for (int i = 0; i < 60 && o->parts[t.part].alive == 1; ++i) {
            V at = PartAt(*o, t.part);
            if (t.height >= 0)
                at.y = t.height;
            ShootAt(at);
            Fly(1);
        }
        EXPECT_EQ(o->parts[t.part].alive, 0) << t.typeId;
    }
    Fly(4);
    EXPECT_GT(Capture("kinds_breaking.png"), 0.01);
    Fly(150);
    for (int typeId : {338, 330, 371})
        EXPECT_EQ(Find(typeId)->state, EnemyBeaten) << typeId;
    EXPECT_GT(Capture("kinds_broken.png"), 0.01);
    EXPECT_GT(UsedShadows(), 5);
}

} // namespace
