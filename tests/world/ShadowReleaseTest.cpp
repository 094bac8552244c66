// A broken small prop leaves a blob shadow on the ground. The slot comes back to the shadow
// pool however the prop goes: leaving the update window, its cell dropped from the view while
// the prop still lies inside the window (the last 55 units of a cell), or the level torn down.
#include "ProcessorFixture.h"

#include "world/ScreenFlags.h"
#include "world/CellManager.h"
#include "world/Player.h"
#include "world/effects/ShadowSprites.h"
#include "world/objects/EnemyObject.h"

#include <memory>

namespace {

constexpr int BrokenPropType = 425; // a small breakable prop that leaves a shadow when broken

class ShadowRelease : public ProcessorFixture {
protected:
    void SetUp() override
    {
        ProcessorFixture::SetUp();
        ShadowSprites::Destroy(); // no shadow left from another test
        WorkingPlayerState.level = 1;
        WorkingPlayerState.startCell = 2;
        OverlayState = OverlayPlay;
        PlayerMode = PlayerFly;
        UseMeshes({{BrokenPropType, 3}});
    }
    void TearDown() override
    {
        CellManager::DestroyCellManager();
        ShadowSprites::Destroy();
        ProcessorFixture::TearDown();
    }

    // Level 1 of corridors with the prop at z in the start cell, the manager built, and the
    // prop broken in its first frames: its shadow placed.
    EnemyObject* StartWithABrokenProp(float z)
    {
        auto env = std::make_unique<EnvCellRecord[]>(CellTotal);
        for (int c = 0; c < CellTotal; ++c)
            env[c].kind = KindCorridor;
        auto enemy = std::make_unique<EnemyCellRecord[]>(CellTotal);
        enemy[2].count = 1;
        enemy[2].entries[0] = Enemy(BrokenPropType, {0, 0, z});
        dir.Write("DATA/LevelData/EnvLevData_01.dat", BytesOf(*env.get(), sizeof(EnvCellRecord) * CellTotal));
        dir.Write("DATA/Enemy/EneLevData_01.dat", BytesOf(*enemy.get(), sizeof(EnemyCellRecord) * CellTotal));
        EXPECT_EQ(CellManager::InitCellManager(), 1);
        GameProcessor& p = GameProcessors[Cells[2].processorSlot];
        if (p.enemyCount != 1)
            return nullptr;
        EnemyObject* prop = p.enemyObjects[0];
        FrameSeconds = 0.02f;
        CellManager::Update(); // wakes it
        prop->state = EnemyDying; // as a shot through its body leaves it
        CellManager::Update();
        return prop;
    }

    // Frames until cell 2 has been dropped; whether the prop was inside the update window at
    // the frame before.
    bool ScrollUntilTheStartCellIsDropped(const EnemyObject& prop)
    {
        bool inside = false;
        FrameSeconds = 0.2f;
        for (int i = 0; i < 2000 && Cells[2].processorSlot >= 0; ++i) {
            inside = InsideUpdateWindow(prop.position.x, prop.position.y, prop.position.z);
            CellManager::Update();
        }
        EXPECT_LT(Cells[2].processorSlot, 0);
        return inside;
    }
};

TEST_F(ShadowRelease, ABrokenPropGivesItsShadowBackWhateverWayItGoes)
{
    const struct {
        const char* way;
        float z;
        bool dropped;     // the cell scrolled out of view; else the level is torn down
        bool insideAtDrop;
    } cases[] = {
        {"out of the window, then the cell dropped", 300, true, false},
        {"the cell dropped with the prop inside the window", 380, true, true},
        {"the level torn down with the prop in view", 380, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        EnemyObject* prop = StartWithABrokenProp(c.z);
        ASSERT_NE(prop, nullptr);
        ASSERT_EQ(prop->state, EnemyBeaten);
        ASSERT_NE(prop->parts[0].shadowSlot, NoShadow);
        const int slot = ShadowSprites::SlotOf(prop->parts[0].shadowSlot);
        ASSERT_EQ(UsedShadows(), 1);
        if (c.dropped)
            EXPECT_EQ(ScrollUntilTheStartCellIsDropped(*prop), c.insideAtDrop);
        else
            CellManager::DestroyCellManager();
        EXPECT_EQ(ShadowSprites::used[slot], 0);
        EXPECT_EQ(UsedShadows(), 0);
        CellManager::DestroyCellManager();
    }
}

} // namespace
