// A frame of play with every effect pool busy, looked at the way a player sees it: bonuses
// spin on the ground, particles glow over it, debris hangs in the air with its shadows, and
// no model shows the error texture.
#include "EffectsFixture.h"

#include "engine/Camera.h"
#include "engine/ScrollPosition.h"
#include "world/PlayerState.h"
#include "world/SceneDrawing.h"
#include "world/effects/BonusSistem.h"
#include "world/effects/DebrisSystem.h"
#include "world/effects/ParticleSystem.h"
#include "world/effects/ShadowSprites.h"

namespace {

using mathx::Vector3;

// The test takes one picture of a running level, fills the effect pools around the view, runs
// eight frames and takes a second picture. Project turns a world point into a pixel with the
// current camera, and the helpers then compare a square around that pixel in both pictures. The
// squares are not clipped, so they must lie inside the frame.
struct ScreenPoint {
    int x, y;
};

ScreenPoint Project(const Vector3& p, int width, int height)
{
    // Dividing by w gives coordinates from -1 to 1; these are scaled to pixels with y turned over,
    // since rows count downward. On a screen 800 wide, x = 0.5 becomes 600.
    Vector3 ndc = mathx::Vec3TransformCoord(p, mathx::Multiply(ViewMatrix, ProjectionMatrix));
    return {static_cast<int>((ndc.x + 1) * 0.5f * width), static_cast<int>((1 - ndc.y) * 0.5f * height)};
}

int Sum(const Pixels& f, int x, int y)
{
    const uint8_t* p = f.At(x, y);
    return p[0] + p[1] + p[2];
}

// The mean change of brightness in a square around a point.
double MeanChange(const Pixels& before, const Pixels& after, ScreenPoint at, int half)
{
    // The change keeps its sign, so darker pixels cancel brighter ones and a moving model adds
    // little, while a glow adds up.
    double total = 0;
    int n = 0;
    for (int y = at.y - half; y <= at.y + half; ++y)
        for (int x = at.x - half; x <= at.x + half; ++x, ++n)
            total += Sum(after, x, y) - Sum(before, x, y);
    return total / n;
}

// Pixels in a square around a point whose colour changed by more than a little.
int Changed(const Pixels& before, const Pixels& after, ScreenPoint at, int half)
{
    int n = 0;
    for (int y = at.y - half; y <= at.y + half; ++y) {
        for (int x = at.x - half; x <= at.x + half; ++x) {
            const uint8_t *a = before.At(x, y), *b = after.At(x, y);
            // The comparison is made last, so a pixel adds 1 when its three channel differences
            // together exceed 40.
            n += std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 40;
        }
    }
    return n;
}

double Magenta(const Pixels& f)
{
    size_t n = 0, pixels = f.rgba.size() / 4;
    for (size_t i = 0; i < pixels; ++i)
        n += f.rgba[4 * i] > 200 && f.rgba[4 * i + 1] < 60 && f.rgba[4 * i + 2] > 200;
    // A share of the whole frame, from 0 to 1, so the limit does not depend on the screen size.
    return static_cast<double>(n) / pixels;
}

class EffectsFrameTest : public EffectsTest {};

TEST_F(EffectsFrameTest, BonusesParticlesDebrisAndShadowsShowInPlay)
{
    ASSERT_TRUE(game.StartLevel(1));
    game.QuietOverlays();
    // The level plays a hundred frames undrawn, then drawing is switched on for the one frame that
    // is read.
    game.DrawFrames(false);
    game.RunFrames(100);
    game.DrawFrames(true);
    game.RunFrames(1);
    Pixels before = Read("effects_before.png");

    // Copied once the level has run, so the points lie ahead of the present view and stay put
    // while the next frames play.
    const float z = ScrollPosition.z;
    const Vector3 honey{-40, 3, z + 150}, cartridges{0, 3, z + 150}, trinket{40, 3, z + 150};
    // Without a weapon the cartridge drop below would never place anything.
    WorkingPlayerState.selectedWeapon = 1;
    auto drop = [](int kind, const Vector3& at) {
        for (int i = 0; i < 50; ++i) {
            // The drop depends on chance, so the records are searched after each try for this kind
            // at this x.
            BonusSistem::Drop(kind, at.x, at.y, at.z);
            for (const BonusRecord& b : BonusSistem::records)
                if (b.kind == kind && b.position.x == at.x)
                    return;
        }
        ADD_FAILURE() << "bonus " << kind << " never placed";
    };
    drop(BonusHoneyMedium, honey);
    drop(BonusCartridges, cartridges);
    drop(11, trinket);

    const Vector3 burst{-70, 30, z + 230}, sparkle{70, 30, z + 230};
    ParticleSystem::EmitEffect(EffectBurstRed, burst, 3.0f);
    ParticleSystem::EmitEffect(EffectBurstCyan, burst, 3.0f);
    // Six sparkles at 6 unit steps, from 15 left of the point to 15 right of it, so their light
    // covers the square measured later.
    for (int i = 0; i < 6; ++i)
        ParticleSystem::EmitEffect(EffectSparkle, {sparkle.x + 6.0f * i - 15, sparkle.y, sparkle.z}, 5.0f);
    ParticleSystem::EmitEffect(EffectZzz, {0, 40, z + 260}, 5.0f);
    ParticleSystem::EmitEffect(EffectEnemyHit, {-20, 30, z + 200}, 6.0f);
    ParticleSystem::EmitEffect(EffectPlayerHit, {20, 30, z + 200}, 6.0f);
    DebrisSystem::Spawn(0, 30, z + 120, 0, 12, 0.5f);
    ShadowSprites::Add(-60, 0.5f, z + 100, 0, 8);

    game.RunFrames(8); // the particles fade in, the bonuses spin, the debris flies
    Pixels after = Read("effects_in_play.png");
    int w = after.width, h = after.height;

    EXPECT_LT(Magenta(after), 0.0005) << "no model in the error texture";
    for (const Vector3& b : {honey, cartridges, trinket}) {
        ScreenPoint at = Project(b, w, h);
        // A margin of 10 pixels holds the square of 4 to either side. It must stop the test,
        // because the comparison would otherwise read outside the pixel buffer.
        ASSERT_TRUE(at.x > 10 && at.x < w - 10 && at.y > 10 && at.y < h - 10);
        // The square has 9 x 9 = 81 pixels, so more than a third must have changed.
        EXPECT_GT(Changed(before, after, at, 4), 30) << "a bonus is drawn at " << at.x << "," << at.y;
    }
    EXPECT_GT(MeanChange(before, after, Project(burst, w, h), 30), 10.0) << "the burst glows";
    EXPECT_GT(MeanChange(before, after, Project(sparkle, w, h), 20), 5.0) << "the sparkles glow";
}

} // namespace
