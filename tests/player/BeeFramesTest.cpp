// Frames of the bee as a player sees it: in flight with a burst of shots, their hit flashes,
// a bonus ahead and its shadow on the ground; and breaking apart.
#include "BeeFixture.h"

#include "engine/Camera.h"
#include "world/PlayerCrash.h"
#include "world/RepairDroids.h"
#include "world/effects/BonusSistem.h"

#include <cstring>
#include <filesystem>

namespace {

struct Frame {
    std::vector<uint8_t> rgba;
    int width = 0, height = 0;
    const uint8_t* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

// Where a world point lands on the screen, in pixels from the top left.
void ToScreen(const mathx::Vector3& p, int w, int h, int& x, int& y)
{
    mathx::Vector3 v = mathx::Vec3TransformCoord(p, mathx::Multiply(ViewMatrix, ProjectionMatrix));
    x = static_cast<int>((v.x + 1.0f) * 0.5f * static_cast<float>(w));
    y = static_cast<int>((1.0f - v.y) * 0.5f * static_cast<float>(h));
}

// The ground point the shadow texture puts under a point in the air: the point of the ground
// plane that the shadow camera sees at the same place.
mathx::Vector3 ShadowOnTheGround(const mathx::Vector3& p)
{
    mathx::Matrix s = mathx::Multiply(ShadowViewMatrix, ShadowOrthoMatrix);
    mathx::Vector3 t = mathx::Vec3TransformCoord(p, s);
    // x s00 + z s20 + s30 = t.x and x s01 + z s21 + s31 = t.y
    float a = s.m[0][0], b = s.m[2][0], c = s.m[0][1], d = s.m[2][1];
    float ex = t.x - s.m[3][0], ey = t.y - s.m[3][1];
    float det = a * d - b * c;
    return {(ex * d - b * ey) / det, 0.0f, (a * ey - c * ex) / det};
}

double Luma(const uint8_t* p) { return 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2]; }

int ColourDistance(const uint8_t* a, const uint8_t* b)
{
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

// The mean brightness of a square of pixels around (x, y).
double AreaLuma(const Frame& f, int x, int y, int half)
{
    double sum = 0;
    int n = 0;
    for (int j = y - half; j <= y + half; ++j)
        for (int i = x - half; i <= x + half; ++i)
            if (i >= 0 && j >= 0 && i < f.width && j < f.height) {
                sum += Luma(f.At(i, j));
                ++n;
            }
    return n ? sum / n : 0;
}

int MagentaPixels(const Frame& f)
{
    int n = 0;
    for (size_t i = 0; i + 3 < f.rgba.size(); i += 4)
        n += f.rgba[i] > 200 && f.rgba[i + 1] < 60 && f.rgba[i + 2] > 200 ? 1 : 0;
    return n;
}

class BeeFrames : public BeeTest {
protected:
    // The same moment drawn again (the clock held) with change made, then undone.
    template <class Change, class Undo>
    Frame Still(Change change, Undo undo)
    {
        const double ms = game.FrameMilliseconds();
        game.SetFrameMilliseconds(0);
        change();
        game.DrawFrames(true);
        game.RunFrames(1);
        Frame f;
        EXPECT_TRUE(game.ReadFrame(f.rgba, f.width, f.height));
        game.DrawFrames(false);
        undo();
        game.SetFrameMilliseconds(ms);
        return f;
    }

    Frame Capture(const std::string& name)
    {
        game.DrawFrames(true);
        game.RunFrames(1);
        Frame f;
        EXPECT_TRUE(game.ReadFrame(f.rgba, f.width, f.height));
        std::string folder = std::string(ORVANEL_SOURCE_DIR) + "/build/frames";
        std::filesystem::create_directories(folder);
        game.CaptureFrame(folder + "/" + name); // kept for a person to look at
        game.DrawFrames(false);
        return f;
    }
};

TEST_F(BeeFrames, TheBeeFiresABurstOverItsShadow)
{
    ASSERT_TRUE(Play(1));
    game.RunFrames(100);
    // A bonus ahead and a target further on, where the shots flash as they hit.
    WorkingPlayerState.selectedWeapon = 3;
    WorkingPlayerState.cartridges = 50;
    for (int i = 0; i < 8; ++i)
        BonusSistem::Drop(BonusHoneyLarge, PlayerPosition.x + 30.0f, 2.0f, PlayerPosition.z + 60.0f);
    PlaceTarget({PlayerPosition.x, PlayerPosition.y + MainGunMuzzle.y, PlayerPosition.z + 110.0f}, 1000, 10.0f, 303);
    game.MoveMouse(-60, 0); // a little to the left, banking
    game.ReleaseLeft(); // let go, then held: the latch makes the first shot come at once
    game.PressLeft();
    game.PressRight();
    game.RunFrames(22);
    Frame f = Capture("bee_burst.png");
    game.ReleaseLeft();
    game.ReleaseRight();

    EXPECT_EQ(MagentaPixels(f), 0);
    EXPECT_GE(LiveShots(ShotSidePlayer), 2);
    EXPECT_LE(WorkingPlayerState.cartridges, 50 - 3); // the burst is under way
    // The bee is drawn where it is: its body differs from the ground beside it.
    int bx = 0, by = 0, gx = 0, gy = 0;
    ToScreen(PlayerPosition, f.width, f.height, bx, by);
    ToScreen({PlayerPosition.x + 60.0f, 0.0f, PlayerPosition.z}, f.width, f.height, gx, gy);
    ASSERT_GT(bx, 20);
    ASSERT_LT(bx, f.width - 20);
    const uint8_t* body = f.At(bx, by);
    const uint8_t* ground = f.At(gx, gy);
    EXPECT_GT(std::abs(body[0] - ground[0]) + std::abs(body[1] - ground[1]) + std::abs(body[2] - ground[2]), 60)
        << "bee at " << bx << "," << by;
    // Its shadow darkens the ground under it: the body hides its own, the wings' shows beside it.
    mathx::Vector3 wing = mathx::Vec3TransformCoord({-14.0f, 3.0f, -1.0f}, Player::bodyMatrix);
    mathx::Vector3 under = ShadowOnTheGround(wing);
    int sx = 0, sy = 0, ox = 0, oy = 0;
    ToScreen(under, f.width, f.height, sx, sy);
    ToScreen({under.x - 40.0f, 0.0f, under.z}, f.width, f.height, ox, oy);
    EXPECT_LT(AreaLuma(f, sx, sy, 4), 0.75 * AreaLuma(f, ox, oy, 4)) << "shadow at " << sx << "," << sy << ", ground at " << ox << "," << oy;
}

TEST_F(BeeFrames, TheRepairDroidsGlowAroundTheBee)
{
    ASSERT_TRUE(Play(1));
    game.RunFrames(50);
    WorkingPlayerState.energy = 0;
    WorkingPlayerState.repairDroids = 1;
    // Three quarters of a turn: the two droids pass over the bee's back, in the camera's sight.
    game.RunFrames(37);
    ASSERT_EQ(Player::repairing, 1);
    Frame f = Capture("bee_repair.png");
    EXPECT_EQ(MagentaPixels(f), 0);
    // Each droid adds its glow to what lies behind it.
    for (int k = 0; k < 2; ++k) {
        mathx::Vector3 droid = mathx::Vec3TransformCoord({k == 0 ? -18.0f : 18.0f, 0, 0}, RepairDroidMatrices[k]);
        int x = 0, y = 0;
        ToScreen(droid, f.width, f.height, x, y);
        EXPECT_GT(AreaLuma(f, x, y, 2), 150.0) << "droid " << k << " at " << x << "," << y;
    }
}

TEST_F(BeeFrames, TheCrashThrowsThePiecesOut)
{
    ASSERT_TRUE(Play(1));
    game.RunFrames(50);
    WorkingPlayerState.energy = 0;
    WorkingPlayerState.repairDroids = 0;
    game.RunFrames(25); // half a second into the crash
    ASSERT_EQ(PlayerMode, PlayerCrash);
    Frame f = Capture("bee_crash.png");
    EXPECT_EQ(MagentaPixels(f), 0);
    // The pieces are drawn around where the bee broke down, most of them off its centre.
    int drawn = 0;
    for (const CrashPiece& p : CrashPieces) {
        int x = 0, y = 0;
        ToScreen(p.position, f.width, f.height, x, y);
        if (x < 2 || y < 2 || x >= f.width - 2 || y >= f.height - 2)
            continue;
        ++drawn;
    }
    EXPECT_GT(drawn, CrashPieceCount / 2);
}

// Through the crash the whole bee stays where it broke down, drawn and casting its shadow,
// and its pieces fly out around it, drawn and casting theirs: the same moment drawn without
// the pieces, and without the bee as well, shows what each of them adds.
TEST_F(BeeFrames, TheWholeBeeStaysDrawnThroughTheCrashAndItsPiecesWithItBothWithTheirShadows)
{
    ASSERT_TRUE(Play(1));
    game.RunFrames(50);
    WorkingPlayerState.energy = 0;
    WorkingPlayerState.repairDroids = 0;
    game.RunFrames(40);
    ASSERT_EQ(PlayerMode, PlayerCrash);
    Frame all = Capture("bee_crash_whole.png");
    EXPECT_EQ(MagentaPixels(all), 0);

    CrashPiece kept[CrashPieceCount];
    std::memcpy(kept, CrashPieces, sizeof kept);
    auto hidePieces = [] {
        for (CrashPiece& p : CrashPieces) {
            p.position.y = -1.0f; // on the ground: the crash moves it no more
            p.world = mathx::Translation(0.0f, -10000.0f, 0.0f);
        }
    };
    auto restorePieces = [&] { std::memcpy(CrashPieces, kept, sizeof kept); };
    const mathx::Vector3 where = PlayerPosition;
    const mathx::Matrix bodyMatrix = Player::bodyMatrix;
    Frame noPieces = Still(hidePieces, restorePieces);
    Frame noBee = Still(
        [&] {
            hidePieces();
            PlayerPosition.x += 5000.0f; // far aside, out of the view and of the shadow's
        },
        [&] {
            restorePieces();
            PlayerPosition = where;
        });

    // The pieces show where they fly: the pixels at their centres are theirs.
    int piecesSeen = 0;
    for (const CrashPiece& p : kept) {
        int px = 0, py = 0;
        ToScreen(p.position, all.width, all.height, px, py);
        if (px < 0 || py < 0 || px >= all.width || py >= all.height)
            continue;
        piecesSeen += ColourDistance(all.At(px, py), noPieces.At(px, py)) > 30 ? 1 : 0;
    }
    // The bee, still whole where it broke down: its pixels, and its body at its centre.
    int byBee = 0;
    for (int y = 0; y < all.height; ++y)
        for (int x = 0; x < all.width; ++x)
            byBee += ColourDistance(noPieces.At(x, y), noBee.At(x, y)) > 30 ? 1 : 0;
    int bx = 0, by = 0;
    ToScreen(where, all.width, all.height, bx, by);
    ASSERT_TRUE(bx >= 0 && by >= 0 && bx < all.width && by < all.height);
    const int bodyDiff = ColourDistance(noPieces.At(bx, by), noBee.At(bx, by));
    // The bee's shadow: the wing's falls on the ground beside the body.
    mathx::Vector3 wing = mathx::Vec3TransformCoord({-14.0f, 3.0f, -1.0f}, bodyMatrix);
    int sx = 0, sy = 0;
    ToScreen(ShadowOnTheGround(wing), all.width, all.height, sx, sy);
    const double beeShadow = AreaLuma(noPieces, sx, sy, 4), beeLit = AreaLuma(noBee, sx, sy, 4);
    // The pieces' shadows: under those still in the air, the ground is darker with them.
    int shaded = 0, airborne = 0;
    for (const CrashPiece& p : kept) {
        if (p.position.y < 3.0f)
            continue;
        ++airborne;
        int px = 0, py = 0;
        ToScreen(ShadowOnTheGround(p.position), all.width, all.height, px, py);
        double with = AreaLuma(all, px, py, 1), without = AreaLuma(noPieces, px, py, 1);
        shaded += with < 0.85 * without ? 1 : 0;
    }
    EXPECT_GT(piecesSeen, CrashPieceCount / 2);
    EXPECT_GT(byBee, 300);
    EXPECT_GT(bodyDiff, 60) << "the bee at " << bx << "," << by;
    EXPECT_LT(beeShadow, 0.75 * beeLit) << "the wing's shadow at " << sx << "," << sy;
    EXPECT_GE(airborne, 3);
    EXPECT_GE(shaded, 2);
}

} // namespace
