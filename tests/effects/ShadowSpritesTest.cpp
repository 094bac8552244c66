// The blob-shadow pool: a full pool, the quads it lays, uploads, and handles across a reset.
#include "EffectsFixture.h"

#include "world/effects/ShadowSprites.h"

namespace {

// Each test starts with the pool freshly set up and ends with it destroyed. The two helpers read
// the pool's own arrays, so slots and vertices are checked without drawing a frame.
class ShadowSpritesTest : public EffectsTest {
protected:
    void SetUp() override
    {
        EffectsTest::SetUp();
        ShadowSprites::Init();
    }
    void TearDown() override { ShadowSprites::Destroy(); }

    // The pointer goes into the live vertex array, so it shows later changes to that slot too. A
    // handle isn't an index: it must pass through SlotOf first, and slot 3 then starts at vertex
    // 18.
    static const ColoredVertex* Quad(int handle)
    {
        return &ShadowSprites::vertices[QuadVertexCount * ShadowSprites::SlotOf(handle)];
    }
    // Adding up the flags gives a count because a slot in use holds 1 and a free one 0.
    static int Live()
    {
        int n = 0;
        for (int u : ShadowSprites::used)
            n += u;
        return n;
    }
};

TEST_F(ShadowSpritesTest, AFullPoolAnswersNoShadowAndAFreedSlotIsTakenAgain)
{
    int handles[ShadowSpriteCapacity];
    for (int i = 0; i < ShadowSpriteCapacity; ++i) {
        handles[i] = ShadowSprites::Add(0, 0, float(i), 0, 1);
        // Slots are handed out from the lowest up, which the later check on slot 77 relies on.
        ASSERT_EQ(ShadowSprites::SlotOf(handles[i]), i);
    }
    EXPECT_EQ(ShadowSprites::Add(0, 0, 0, 0, 1), NoShadow);
    EXPECT_EQ(Live(), ShadowSpriteCapacity);
    // Slot 77 is now the only hole, so the next add must land there and the one after it finds the
    // pool full again.
    ShadowSprites::Remove(handles[77]);
    int again = ShadowSprites::Add(5, 0, 5, 0, 1);
    EXPECT_EQ(ShadowSprites::SlotOf(again), 77);
    EXPECT_EQ(ShadowSprites::Add(0, 0, 0, 0, 1), NoShadow);
}

TEST_F(ShadowSpritesTest, ABlobLiesFlatAroundItsPointWithItsAtlasCell)
{
    // Size 2 gives corners 3 units from the centre, 1.5 times the size: x runs from 7 to 13, z
    // from 17 to 23. Cell 5 is column 1, row 1 of a 4 by 4 atlas, so u and v both run from 0.25 to
    // 0.5.
    int h = ShadowSprites::Add(10, 0.5f, 20, 5, 2);
    const ColoredVertex* q = Quad(h);
    // top-left, top-right, bottom-left, bottom-left, top-right, bottom-right
    const float xs[6] = {7, 13, 7, 7, 13, 13}, zs[6] = {23, 23, 17, 17, 23, 17};
    const float us[6] = {0.25f, 0.5f, 0.25f, 0.25f, 0.5f, 0.5f}, vs[6] = {0.25f, 0.25f, 0.5f, 0.5f, 0.25f, 0.5f};
    for (int i = 0; i < QuadVertexCount; ++i) {
        EXPECT_FLOAT_EQ(q[i].x, xs[i]) << i;
        EXPECT_FLOAT_EQ(q[i].y, 0.5f) << i;
        EXPECT_FLOAT_EQ(q[i].z, zs[i]) << i;
        EXPECT_FLOAT_EQ(q[i].u, us[i]) << i;
        EXPECT_FLOAT_EQ(q[i].v, vs[i]) << i;
        EXPECT_EQ(q[i].color, 0xFFFFFFFFu);
    }

    // The four corner cells of the atlas. The column is cell % 4 and the row cell / 4, so cells 3
    // and 12 would trade places if the two were swapped.
    struct Cell {
        int cell;
        float u0, v0, u1, v1;
    } cells[] = {{0, 0, 0, 0.25f, 0.25f}, {3, 0.75f, 0, 1, 0.25f}, {12, 0, 0.75f, 0.25f, 1}, {15, 0.75f, 0.75f, 1, 1}};
    for (const Cell& c : cells) {
        const ColoredVertex* cq = Quad(ShadowSprites::Add(0, 0, 0, c.cell, 1));
        EXPECT_FLOAT_EQ(cq[0].u, c.u0) << c.cell;
        EXPECT_FLOAT_EQ(cq[0].v, c.v0) << c.cell;
        EXPECT_FLOAT_EQ(cq[5].u, c.u1) << c.cell;
        EXPECT_FLOAT_EQ(cq[5].v, c.v1) << c.cell;
    }

    ShadowSprites::Remove(h);
    for (int i = 0; i < QuadVertexCount; ++i)
        EXPECT_EQ(q[i].x + q[i].y + q[i].z, 0.0f) << "a removed blob collapses to the origin";
}

TEST_F(ShadowSpritesTest, ThePoolIsUploadedOnlyAfterAChangeAndOncePerFrame)
{
    // Uploads are counted from here, so any made during set-up don't matter.
    int start = ShadowSprites::pool.uploads;
    ShadowSprites::Upload();
    EXPECT_EQ(ShadowSprites::pool.uploads, start) << "a frame without adds or removes uploads nothing";
    int a = ShadowSprites::Add(0, 0, 0, 1, 1);
    ShadowSprites::Add(1, 0, 0, 1, 1);
    ShadowSprites::Remove(a);
    // Two adds and a remove wait for this one upload; the second call finds nothing new to send.
    ShadowSprites::Upload();
    ShadowSprites::Upload();
    EXPECT_EQ(ShadowSprites::pool.uploads, start + 1);
    EXPECT_EQ(ShadowSprites::Add(0, 0, 0, 0, 1) >= 0, true);
    ShadowSprites::Upload();
    EXPECT_EQ(ShadowSprites::pool.uploads, start + 2);
}

TEST_F(ShadowSpritesTest, HandlesFromBeforeAResetRemoveNothingAfterIt)
{
    int old0 = ShadowSprites::Add(0, 0, 0, 0, 1);
    int old1 = ShadowSprites::Add(1, 0, 0, 0, 1);
    ASSERT_EQ(ShadowSprites::SlotOf(old0), 0);
    // The device reset: the whole shadow system goes and comes back.
    ShadowSprites::Destroy();
    ShadowSprites::Init();
    EXPECT_EQ(Live(), 0) << "no blob survives a reset";
    int fresh = ShadowSprites::Add(30, 0, 40, 0, 1);
    EXPECT_EQ(ShadowSprites::SlotOf(fresh), 0) << "the next add takes slot 0";
    EXPECT_NE(fresh, NoShadow);
    // This handle and the fresh one both name slot 0, so Remove has to tell them apart by more
    // than the slot.
    ShadowSprites::Remove(old0);
    ShadowSprites::Remove(old1);
    EXPECT_EQ(ShadowSprites::used[0], 1) << "the stale handle left the new shadow alone";
    // The left edge is 30 - 1.5 * 1. A collapsed quad would read 0 here.
    EXPECT_EQ(Quad(fresh)[0].x, 28.5f);

    // A handle given back twice is stale the second time too.
    ShadowSprites::Remove(fresh);
    int next = ShadowSprites::Add(50, 0, 50, 0, 1);
    ASSERT_EQ(ShadowSprites::SlotOf(next), 0);
    ShadowSprites::Remove(fresh);
    EXPECT_EQ(ShadowSprites::used[0], 1);
    ShadowSprites::Remove(next);
    EXPECT_EQ(ShadowSprites::used[0], 0);
    // NoShadow may be given to Remove, so a caller whose Add was refused needs no check of its
    // own.
    ShadowSprites::Remove(NoShadow);
    EXPECT_EQ(Live(), 0);
}

} // namespace
