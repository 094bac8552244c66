// The particle pool: the nine effects, full groups, phases, flipbooks, and drawing.
#include "EffectsFixture.h"

#include "engine/Camera.h"
#include "engine/LightManager.h"
#include "platform/system/Clock.h"
#include "world/effects/ParticleSystem.h"

#include <algorithm>
#include <cmath>

namespace {

using mathx::Vector3;

// The tests fill slots of the particle pool through EmitEffect or SetParticle, step them with
// Update and read both the records and the quads built from them. The slots form three groups: 0
// to 31 for effect 0, 32 to 63 for effect 1, and 64 to 319 shared by the others. A particle either
// runs through a flipbook, driven by Tick50Ms, or fades in, holds and fades out by FrameSeconds.
// When it ends, its slot is free and its quad shrinks to a point.
class ParticlesTest : public EffectsTest {
protected:
    void SetUp() override
    {
        EffectsTest::SetUp();
        ParticleSystem::Init();
    }
    void TearDown() override { ParticleSystem::Destroy(); }

    // Counts the slots from first up to, but not including, end.
    static int LiveIn(int first, int end)
    {
        int n = 0;
        for (int s = first; s < end; ++s)
            n += ParticleSystem::records[s].used;
        return n;
    }
    // The first vertex of a slot's quad. Vertex 0 is the upper left corner, 1 lies to its right or
    // on the right edge, and 5 is the lower right corner.
    static const ColoredVertex* Quad(int slot) { return &ParticleSystem::vertices[QuadVertexCount * slot]; }
};

// Channels are limited to 0 to 1, scaled by 255 and rounded to the nearest whole number. The
// colour is given as red, green, blue, alpha, but alpha ends up in the top byte. No pool or device
// is needed, so this runs without the fixture.
TEST(ParticleColours, ChannelsArePackedAsArgbWithClamping)
{
    struct Case {
        gfx::ColorValue colour;
        uint32_t argb;
    } cases[] = {
        {{1, 1, 1, 1}, 0xFFFFFFFF},
        {{0, 0, 0, 0}, 0x00000000},
        {{1.5f, -0.25f, 0.5f, 2}, 0xFFFF0080}, // 0.5 x 255 + 0.5 = 128
        {{0.25f, 0.125f, 0.75f, 0.5f}, 0x804020BF}, // 64.75, 32.375, 191.75, 128
    };
    for (const Case& c : cases)
        EXPECT_EQ(PackColour(c.colour), c.argb) << std::hex << c.argb;
}

TEST_F(ParticlesTest, EachEffectFillsItsGroupWithItsParticles)
{
    struct Case {
        int kind;
        // The draw count is part of the contract: an effect that took one number more or less
        // would shift every later random result.
        int firstSlot, particles, draws; // random draws per particle
        gfx::ColorValue start;
        int flipbook, fading, burst;
        int cellLow, cellHigh;
        float sizeLow, sizeHigh; // of scale
        float lifeLow, lifeHigh; // 0: no fading
        float fadeIn, fadeOut;   // fractions of the life
    } cases[] = {
        {0, 0, 1, 2, {0.75f, 0, 0.6f, 1}, 1, 0, 0, 0, 0, 1.5f, 1.5f * 1.51f, 0, 0, 0, 0},
        {1, 32, 1, 2, {1, 1, 1, 1}, 1, 0, 0, 0, 0, 1.5f, 1.5f * 1.51f, 0, 0, 0, 0},
        {2, 64, 1, 3, {1, 1, 1, 1}, 0, 1, 0, 0, 7, 1.0f, 1.51f, 2.4f, 2.4f * 1.51f, 0.1f, 0.8f},
        {3, 64, 16, 5, {0.75f, 0, 0.6f, 1}, 0, 1, 1, 0, 0, 0.9f, 1.41f, 1.1f * 0.9f, 1.1f * 1.41f, 0.1f, 0.8f},
        {4, 64, 16, 5, {0.2f, 0.66f, 0.2f, 1}, 0, 1, 1, 0, 0, 0.9f, 1.41f, 1.1f * 0.9f, 1.1f * 1.41f, 0.1f, 0.8f},
        {5, 64, 16, 5, {0, 0.75f, 0.7f, 1}, 0, 1, 1, 0, 0, 0.9f, 1.41f, 1.1f * 0.9f, 1.1f * 1.41f, 0.1f, 0.8f},
        {6, 64, 16, 5, {0.8f, 0.1f, 0.1f, 1}, 0, 1, 1, 0, 0, 0.9f, 1.41f, 1.1f * 0.9f, 1.1f * 1.41f, 0.1f, 0.8f},
        {7, 64, 16, 5, {1, 1, 1, 1}, 0, 1, 1, 9, 9, 0.9f, 1.41f, 1.1f * 0.9f, 1.1f * 1.41f, 0.1f, 0.8f},
        {8, 64, 1, 3, {1, 1, 1, 1}, 0, 1, 0, 16, 18, 1.0f, 1.51f, 2.4f, 2.4f * 1.51f, 0.1f, 1.8f},
    };
    // A scale other than 1 shows which values follow it: the sizes do, the lifetimes do not.
    const float scale = 0.6f;
    const Vector3 at{10, 20, 30};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ParticleSystem::Init();
        plat::SeedRand(777);
        int last = ParticleSystem::EmitEffect(c.kind, at, scale);
        // The number after the effect marks how far the sequence has moved. Replaying the seed
        // with the expected draws, 16 x 5 = 80 for a burst, must lead to the same number.
        int next = plat::Rand();
        plat::SeedRand(777);
        for (int i = 0; i < c.particles * c.draws; ++i)
            plat::Rand();
        EXPECT_EQ(plat::Rand(), next) << "random draws";

        // The answer is the last slot filled, for a burst 64 + 16 - 1 = 79.
        EXPECT_EQ(last, c.firstSlot + c.particles - 1);
        EXPECT_EQ(LiveIn(0, ParticleCapacity), c.particles);
        for (int s = c.firstSlot; s < c.firstSlot + c.particles; ++s) {
            const ParticleRecord& p = ParticleSystem::records[s];
            ASSERT_EQ(p.used, 1);
            EXPECT_EQ(p.startColour.r, c.start.r);
            EXPECT_EQ(p.startColour.g, c.start.g);
            EXPECT_EQ(p.startColour.b, c.start.b);
            EXPECT_EQ(p.endColour.r + p.endColour.g + p.endColour.b + p.endColour.a, 0.0f);
            // The quad carries the start colour as soon as it is emitted; the fade from the end
            // colour begins with the first Update.
            EXPECT_EQ(Quad(s)[0].color, PackColour(p.startColour));
            EXPECT_EQ(p.flipbook, c.flipbook);
            if (c.flipbook) {
                EXPECT_EQ(p.frameLimit, FlipbookFrames);
            }
            EXPECT_EQ(p.fading, c.fading);
            EXPECT_GE(p.cell, c.cellLow);
            EXPECT_LE(p.cell, c.cellHigh);
            EXPECT_GE(p.size, c.sizeLow * scale - 1e-5f);
            EXPECT_LE(p.size, c.sizeHigh * scale + 1e-5f);
            // The size is half the side of the quad.
            EXPECT_NEAR(Quad(s)[1].x - Quad(s)[0].x, 2 * p.size, 1e-4f);
            EXPECT_EQ(Quad(s)[0].z, at.z);
            if (c.fading) {
                // The hold is whatever the two fades leave, so the sum gives the life back even
                // for effect 8, whose fades take 1.9 lives and make the hold negative.
                float life = p.fadeInTime + p.holdTime + p.fadeOutTime;
                EXPECT_GE(life, c.lifeLow - 1e-5f);
                EXPECT_LE(life, c.lifeHigh + 1e-5f);
                EXPECT_NEAR(p.fadeInTime, life * c.fadeIn, 1e-5f);
                EXPECT_NEAR(p.fadeOutTime, life * c.fadeOut, 1e-5f);
                EXPECT_EQ(p.phase, ParticleFadeIn);
            }
            if (c.burst) {
                for (float v : {p.velocity.x, p.velocity.y, p.velocity.z}) {
                    EXPECT_GE(v, -15.0f);
                    EXPECT_LE(v, 14.0f);
                    // Burst speeds are whole numbers, from -15 to 14 on each axis.
                    EXPECT_EQ(v, std::floor(v));
                }
            } else if (!c.flipbook) {
                // Sparkles and ZZZ rise at 8 units a second.
                EXPECT_EQ(p.velocity.y, 8.0f);
                EXPECT_EQ(p.moving, 1);
            } else {
                EXPECT_EQ(p.moving, 0);
            }

        }
    }
}

TEST_F(ParticlesTest, KindOutsideTheTablePlacesNothing)
{
    for (int kind : {9, -1, 100}) {
        // An answer of 0 alone proves nothing, since it is also the slot of a first effect 0. The
        // empty pool below settles it.
        EXPECT_EQ(ParticleSystem::EmitEffect(kind, {1, 1, 1}, 1.0f), 0);
        EXPECT_EQ(LiveIn(0, ParticleCapacity), 0);
    }
}

TEST_F(ParticlesTest, AFullGroupHandsOutItsFirstSlotAgain)
{
    struct Case {
        int fillKind, fills, kind, firstSlot, endSlot;
    } cases[] = {
        {0, 32, 0, 0, 32},
        {1, 32, 1, 32, 64},
        {3, 16, 2, 64, 320}, // sixteen bursts fill the 256 sparkle slots
        {4, 16, 5, 64, 320},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ParticleSystem::Init();
        // The single effects need 32 calls to fill their group; a burst takes 16 slots at a time,
        // so 16 calls fill 256.
        for (int i = 0; i < c.fills; ++i)
            ParticleSystem::EmitEffect(c.fillKind, {0, 0, 0}, 1.0f);
        ASSERT_EQ(LiveIn(c.firstSlot, c.endSlot), c.endSlot - c.firstSlot);
        // FindFree takes a group, not an effect: effects 0 and 1 have their own, and all higher
        // ones use group 2.
        EXPECT_EQ(ParticleSystem::FindFree(c.fillKind <= 1 ? c.fillKind : 2), c.firstSlot);
        ParticleRecord second = ParticleSystem::records[c.firstSlot + 1];
        // In a full group the same first slot is handed out for each particle, so the sixteen of a
        // burst overwrite one another in slot 64, and that is also the answer. Slot 65 must keep
        // its old particle.
        EXPECT_EQ(ParticleSystem::EmitEffect(c.kind, {5, 6, 7}, 1.0f), c.firstSlot);
        EXPECT_EQ(ParticleSystem::records[c.firstSlot].position.x, 5.0f);
        EXPECT_EQ(ParticleSystem::records[c.firstSlot + 1].position.x, second.position.x);
        EXPECT_EQ(LiveIn(0, ParticleCapacity), c.endSlot - c.firstSlot) << "the other groups stay empty";
    }
}

// Steps 10 ms frames until the slot is free; the times at which each phase began.
struct PhaseTimes {
    // A time of -1 means that the phase was never seen.
    float hold = -1, fadeOut = -1, end = -1;
};

// A change is found by comparing the phase before and after Update, and it is stamped with the end
// of that frame, so a time can be about one frame late. The loop gives up after 1000 frames, or 10
// s.
PhaseTimes RunPhases(int slot)
{
    PhaseTimes t;
    FrameSeconds = 0.01f;
    Tick50Ms = 0;
    for (int frame = 1; frame <= 1000 && ParticleSystem::records[slot].used; ++frame) {
        int before = ParticleSystem::records[slot].phase;
        ParticleSystem::Update();
        const ParticleRecord& p = ParticleSystem::records[slot];
        float now = frame * 0.01f;
        // Asked first, because the phase of an ended particle no longer matters.
        if (!p.used)
            t.end = now;
        else if (p.phase != before && p.phase == ParticleHold)
            t.hold = now;
        else if (p.phase != before && p.phase == ParticleFadeOut)
            t.fadeOut = now;
    }
    return t;
}

TEST_F(ParticlesTest, FadingParticlesRunTheirThreePhases)
{
    struct Case {
        float fadeOut;
        // With a life of 2.4 s the fade-in takes 0.24. The sparkle's fade-out takes 1.92, which
        // leaves 0.24 of hold. ZZZ fades out for 4.32 s, so it ends at 0.25 + 4.32 = 4.57.
        float hold, fadeOutStart, end;
    } cases[] = {
        {0.8f, 0.24f, 0.48f, 2.40f}, // the sparkle
        {1.8f, 0.24f, 0.25f, 4.57f}, // ZZZ: its hold is negative and ends after one frame
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fadeOut);
        ParticleSystem::SetParticle(64, 0, {0, 0, 0}, {0, 8, 0}, 2.4f, 0.1f, c.fadeOut, 1, 0, 0, 0);
        PhaseTimes t = RunPhases(64);
        EXPECT_NEAR(t.hold, c.hold, 0.015f);
        EXPECT_NEAR(t.fadeOut, c.fadeOutStart, 0.015f);
        EXPECT_NEAR(t.end, c.end, 0.015f);
        EXPECT_EQ(ParticleSystem::FindFree(2), 64);
    }
}

TEST_F(ParticlesTest, AFadingParticleFadesInFromItsEndColourHoldsAndFadesOut)
{
    ParticleSystem::SetParticle(64, 11, {0, 0, 0}, {0, 0, 0}, 1.0f, 0.25f, 0.5f, 1, 0, 0, 0);
    const uint32_t red = PackColour(LightColors[11]);
    FrameSeconds = 0.05f;
    std::vector<uint32_t> colours;
    // The Update that ends the particle is recorded too; its quad is gone by then but still holds
    // the last colour.
    while (ParticleSystem::records[64].used) {
        ParticleSystem::Update();
        colours.push_back(Quad(64)[0].color);
    }
    // The checks below index up to 15, and a life of 1 s at 50 ms has to last about twenty frames.
    ASSERT_GE(colours.size(), 20u);
    // Fade-in 0.25 s, hold 0.25 s, fade-out 0.5 s at 50 ms a frame.
    EXPECT_LT(colours[0] & 0xFF0000, red & 0xFF0000) << "starts near the end colour";
    // Entry 6 is the colour after seven frames, at 0.35 s, and entry 8 at 0.45 s. Both fall in the
    // hold between 0.25 and 0.5 s.
    EXPECT_EQ(colours[6], red);
    EXPECT_EQ(colours[8], red);
    EXPECT_LT(colours[15] & 0xFF0000, red & 0xFF0000);
    EXPECT_LT(colours.back() & 0xFF0000, 0x200000u) << "ends near black";
    // Entry 11 is at 0.6 s, well inside the fade-out. The mask compares the red byte by itself.
    for (size_t i = 11; i + 1 < colours.size(); ++i)
        EXPECT_LE(colours[i + 1] & 0xFF0000, colours[i] & 0xFF0000) << "fades out steadily";
}

TEST_F(ParticlesTest, AMovingParticleTakesItsQuadAlong)
{
    ParticleSystem::SetParticle(70, 8, {1, 2, 3}, {5, -5, 0}, 1.1f, 0.1f, 0.8f, 2, 0, 0, 0);
    ParticleSystem::SetParticle(71, 8, {1, 2, 3}, {0, 0, 0}, 1.1f, 0.1f, 0.8f, 2, 0, 0, 0);
    // The flag comes from the velocity: anything but zero sets it.
    EXPECT_EQ(ParticleSystem::records[70].moving, 1);
    EXPECT_EQ(ParticleSystem::records[71].moving, 0);
    FrameSeconds = 0.1f;
    ParticleSystem::Update();
    const ParticleRecord& p = ParticleSystem::records[70];
    // After 0.1 s the particle is at 1 + 0.5 and 2 - 0.5, and the corners lie its size of 2 away
    // from there.
    EXPECT_FLOAT_EQ(p.position.x, 1.5f);
    EXPECT_FLOAT_EQ(p.position.y, 1.5f);
    EXPECT_FLOAT_EQ(p.position.z, 3.0f);
    EXPECT_FLOAT_EQ(Quad(70)[0].x, 1.5f - 2.0f);
    EXPECT_FLOAT_EQ(Quad(70)[0].y, 1.5f + 2.0f);
    EXPECT_FLOAT_EQ(Quad(70)[5].x, 1.5f + 2.0f);
    EXPECT_FLOAT_EQ(Quad(70)[5].y, 1.5f - 2.0f);
    EXPECT_FLOAT_EQ(Quad(71)[0].x, 1.0f - 2.0f);
}

TEST_F(ParticlesTest, AFlipbookAdvancesOneCellInFramesThatEndA50MsPeriod)
{
    plat::SteppingClock clock;
    plat::SetClockSource(&clock);
    // Reset after the clock is replaced, so that the timer measures from the new clock's time.
    Timer::Reset();
    ParticleSystem::EmitEffect(EffectEnemyHit, {0, 0, 0}, 1.0f);
    // At 100 frames a second, then one long frame in which two periods end.
    std::vector<double> frames(59, 10.0);
    frames.push_back(100.0);
    int advances = 0, longFrameAdvance = -1;
    for (size_t i = 0; i < frames.size(); ++i) {
        clock.AdvanceMilliseconds(frames[i]);
        Timer::Tick();
        int before = ParticleSystem::records[0].cell;
        ParticleSystem::Update();
        int step = ParticleSystem::records[0].cell - before;
        // The flipbook asks whether a period ended, not how many, so a slow frame loses cells
        // instead of skipping ahead.
        EXPECT_EQ(step, Tick50Ms > 0 ? 1 : 0) << "frame " << i;
        advances += step;
        if (frames[i] == 100.0) {
            // The 590 ms before hold eleven periods with 40 ms left over; the long frame makes
            // that 140, enough for two more.
            EXPECT_EQ(Tick50Ms, 2);
            longFrameAdvance = step;
        }
    }
    EXPECT_EQ(advances, 12); // eleven in 590 ms of 10 ms frames (a period counts once above 50 ms), one in the long frame
    EXPECT_EQ(longFrameAdvance, 1);
    const ColoredVertex* q = Quad(0);
    int cell = ParticleSystem::records[0].cell;
    // The texture has eight cells across and four down. Cell 12 is in column 4 of row 1, so u runs
    // from 0.5 to 0.625 and v from 0.25 to 0.5.
    EXPECT_FLOAT_EQ(q[0].u, (cell % 8) / 8.0f);
    EXPECT_FLOAT_EQ(q[0].v, (cell / 8) / 4.0f);
    EXPECT_FLOAT_EQ(q[5].u, (cell % 8 + 1) / 8.0f);
    EXPECT_FLOAT_EQ(q[5].v, (cell / 8 + 1) / 4.0f);

    // After its 32nd cell the particle ends.
    Tick50Ms = 1;
    // The timer no longer runs, so Tick50Ms stays 1 and every Update advances one cell: twenty
    // more take cell 12 to 32. The limit of 100 ends the loop if the particle never does.
    while (ParticleSystem::records[0].used && ParticleSystem::records[0].cell < 100)
        ParticleSystem::Update();
    EXPECT_EQ(ParticleSystem::records[0].used, 0);
    EXPECT_EQ(ParticleSystem::records[0].cell, FlipbookFrames);
    // The clock is a local object, so the timer must let go of it before the test returns.
    plat::SetClockSource(nullptr);
}

TEST_F(ParticlesTest, AnEndedParticleCollapsesToTheOriginKeepingItsLook)
{
    ParticleSystem::SetParticle(100, 10, {40, 50, 60}, {0, 0, 0}, 1.0f, 0.1f, 0.8f, 3, 5, 0, 0);
    ColoredVertex before = Quad(100)[4];
    ParticleSystem::Kill(100);
    EXPECT_EQ(ParticleSystem::records[100].used, 0);
    EXPECT_EQ(ParticleSystem::records[100].size, 3.0f);
    // With all corners in one point the quad covers no pixels, so a free slot can stay in the
    // vertex array without being seen.
    for (int i = 0; i < QuadVertexCount; ++i) {
        EXPECT_EQ(Quad(100)[i].x, 0.0f);
        EXPECT_EQ(Quad(100)[i].y, 0.0f);
        EXPECT_EQ(Quad(100)[i].z, 0.0f);
    }
    EXPECT_EQ(Quad(100)[4].u, before.u);
    EXPECT_EQ(Quad(100)[4].v, before.v);
    EXPECT_EQ(Quad(100)[4].color, before.color);
}

TEST_F(ParticlesTest, AnAttachedParticleFollowsItsQuadAndFadesOutWhenTold)
{
    ParticleSystem::SetParticle(200, 0, {1, 1, 1}, {0, 0, 0}, 10.0f, 0.01f, 0.1f, 2, 0, 0, 0);
    // MoveQuad shifts the vertices and leaves the record's position alone: the quad's corner is at
    // 50 - 2 and 60 + 2, while the record still says 1.
    ParticleSystem::MoveQuad(200, 50, 60, 70);
    EXPECT_EQ(ParticleSystem::records[200].position.x, 1.0f);
    EXPECT_EQ(Quad(200)[0].x, 48.0f);
    EXPECT_EQ(Quad(200)[0].y, 62.0f);
    EXPECT_EQ(Quad(200)[0].z, 70.0f);
    // The fade-in lasts 0.1 s and a frame 0.02 s, so without this call the particle would still be
    // fading in after one Update.
    ParticleSystem::FadeOut(200, 1);
    ParticleSystem::Update();
    EXPECT_EQ(ParticleSystem::records[200].phase, ParticleFadeOut);
    EXPECT_EQ(ParticleSystem::MoveQuad(ParticleCapacity, 0, 0, 0), 0) << "a slot outside the pool is refused";
}

TEST_F(ParticlesTest, TheBufferIsRefilledOncePerFrame)
{
    // Compared with the count at the start, since setting up the pool may already have uploaded.
    int before = ParticleSystem::pool.uploads;
    for (int i = 0; i < 5; ++i)
        ParticleSystem::Update();
    EXPECT_EQ(ParticleSystem::pool.uploads, before + 5);
    ParticleSystem::EmitEffect(EffectBurstCyan, {0, 0, 0}, 1.0f);
    EXPECT_EQ(ParticleSystem::pool.uploads, before + 5) << "an effect waits for the frame's refill";
}

// Particles add their light to what is behind them: the same particle over black and over
// grey differs by the grey, and the free slots draw nothing.
TEST_F(ParticlesTest, ParticlesAreDrawnAdditively)
{
    // A life of zero turns fading off, so both pictures show the same particle at full colour. Its
    // size of 40 gives the 80 by 80 square read below.
    ParticleSystem::SetParticle(64, 0, {0, 0, 0.5f}, {0, 0, 0}, 0, 0, 0, 40, 0, 0, 0);
    // Brings the new quad into the vertex buffer, which an emitted particle does not do by itself.
    ParticleSystem::Update();
    auto drawOver = [&](uint32_t clear, const char* capture) {
        Device->Clear(gfx::ClearTarget | gfx::ClearZBuffer, clear, 1.0f, 0);
        Device->BeginScene();
        Camera::ApplyScreenTransforms();
        // Blending is off beforehand, so Draw has to switch it on itself.
        Device->SetRenderState(gfx::RenderState::AlphaBlendEnable, 0);
        ParticleSystem::Draw();
        Device->EndScene();
        return Read(capture);
    };
    Pixels over0 = drawOver(0xFF000000, "particle_over_black.png");
    Pixels overGrey = drawOver(0xFF404040, "particle_over_grey.png");
    int partial = 0, lit = 0;
    for (int y = -40; y < 40; ++y) {
        for (int x = -40; x < 40; ++x) {
            const uint8_t* a = over0.FromCentre(x, y);
            const uint8_t* b = overGrey.FromCentre(x, y);
            for (int ch = 0; ch < 3; ++ch)
                ASSERT_NEAR(b[ch], std::min(255, a[ch] + 0x40), 2) << x << "," << y;
            lit += a[0] > 8;
            // Below 0xB0 the grey's 0x40 still fits under 255, so at these pixels the sum is
            // really seen and not cut off.
            partial += a[0] > 8 && a[0] < 0xB0;
        }
    }
    EXPECT_GT(lit, 100) << "the sparkle shows";
    EXPECT_GT(partial, 20) << "and has soft parts where the sum shows";
    // Well outside the particle's square, where nothing but the clear colour may show.
    const uint8_t* outside = overGrey.FromCentre(200, 150);
    EXPECT_EQ(outside[0], 0x40);
    EXPECT_EQ(over0.FromCentre(200, 150)[0], 0);
}

} // namespace
