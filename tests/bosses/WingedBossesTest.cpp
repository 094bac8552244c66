// The winged bosses: placed at their height they wait for their first volley zone; placed
// higher they skip the rise; the turn back to heading 0 at 3 rad/s whatever its size; no
// sideways flight 250 or more ahead, which the fly's drift can end; the rhythm of their
// volleys; and the flight away once beaten, which lets the scroll go even after a late stop.
#include "BossFixture.h"

namespace {

using V = mathx::Vector3;

class WingedBosses : public BossFixture {};

TEST_F(WingedBosses, PlacedAtFortyItActsAtOnceButWaitsForItsZoneBeforeTurning)
{
    const struct {
        int type;
        V at;
        V scrollWhenDue; // the view that brings it into its zone
        bool due;
    } cases[] = {
        {993, {0, 40, 300}, {0, 0, 60}, true},
        {995, {0, 40, 300}, {0, 0, 60}, true},
        {993, {120, 40, 300}, {100, 0, 60}, false}, // its x is out of the zone's world x
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        EnemyObject& o = Boss(c.type, c.at);
        Step();
        EXPECT_EQ(o.state, EnemyActing);
        EXPECT_EQ(o.phase, 1);
        EXPECT_EQ(o.step, 0);
        EXPECT_EQ(o.position.y, 40.0f);
        Step(250);
        EXPECT_EQ(o.phase, 1);
        EXPECT_EQ(o.rotation.y, 0.0f);
        EXPECT_EQ(o.velocity.x, 0.0f); // 250 or more ahead: no sideways flight
        EXPECT_TRUE(EnemyShots().empty());
        ScrollPosition = c.scrollWhenDue;
        Step();
        EXPECT_EQ(o.phase, c.due ? 0 : 1);
        if (c.due) { // the clock stood at 1.2 from the start: the first turn 0.3 s on
            int first = StepUntil([&] { return !EnemyShots().empty(); }, 200);
            EXPECT_GT(first, 14);
            EXPECT_LT(first, 25);
        }
        Reset();
    }
}

TEST_F(WingedBosses, PrepareRisesToFortyAndTurnsBackAtThreeRadiansASecondToExactlyZero)
{
    const struct {
        int type;
        float y, yaw;
        float seconds; // the longer of the rise and the turn
    } cases[] = {
        {993, 0, 7.0f, 7.0f / 3},     // more than a turn: not reduced
        {995, 0, -4.0f, 4.0f / 3},
        {993, 0, 0.0f, 24.5f / 20},   // only the rise, from 15.5 to 40
        {995, 60, 0.6f, 0.2f},        // above 40: only the turn
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.yaw));
        EnemyObject& o = Boss(c.type, {0, c.y, 200}, c.yaw);
        const float ground = o.position.y;
        int frames = UntilActing(o);
        EXPECT_NEAR(frames * 0.02f, c.seconds + 0.02f, 0.045f);
        EXPECT_EQ(o.rotation.y, 0.0f);
        if (c.y < 40)
            EXPECT_NEAR(o.position.y, 40.0f, 0.45f);
        else
            EXPECT_EQ(o.position.y, ground);
        EXPECT_EQ(o.velocity.z, c.type == 995 ? -10.0f : 0.0f);
        Reset();
    }
}

// The fly drifts toward the view on entering Act: placed just beyond the flight reach, it
// comes within it; the dragonfly, standing, never does.
TEST_F(WingedBosses, OnlyTheFlysDriftBringsItWithinReachOfItsSidewaysFlight)
{
    for (int type : {993, 995}) {
        SCOPED_TRACE(type);
        EnemyObject& o = Boss(type, {0, 0, 251.5f});
        UntilActing(o);
        bool flew = false;
        for (int frame = 0; frame < 500; ++frame) {
            Step();
            flew = flew || o.velocity.x != 0.0f;
        }
        EXPECT_EQ(flew, type == 995);
        EXPECT_EQ(o.velocity.z, 0.0f); // the first turn stopped the drift
        Reset();
    }
}

struct Rhythm {
    const char* what;
    int type;
    float beeX;        // -40: the heading rises (a turn to larger yaw), +40: it falls
    int shotType;
    std::vector<float> at; // seconds of each volley from the first
    int shotsPerVolley;
    int sound, sounds;
};

TEST_F(WingedBosses, EachTurnEndsInItsOwnRhythmOfFire)
{
    const Rhythm cases[] = {
        {"dragonfly, turning up: three bursts", 993, -40, ShotEnemyGun02, {0, 0.26f, 0.52f}, 2, SfxEnemyGun02, 3},
        {"dragonfly, turning down: one shot", 993, 40, ShotEnemyGun04, {0}, 1, SfxEnemyGun04, 1},
        {"fly, turning down: a series of four", 995, 40, ShotEnemyGun03, {0, 0.36f, 0.72f, 1.08f}, 1, SfxEnemyGun03, 4},
        {"fly, turning up: one pair", 995, -40, ShotEnemyGun04, {0}, 2, SfxEnemyGun04, 1},
    };
    for (const Rhythm& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerPosition = {c.beeX, 25, 100};
        EnemyObject& o = Boss(c.type, {0, 0, 200});
        UntilActing(o);
        ASSERT_GT(StepUntil([&] { return o.phase == 1; }, 200), 0);
        EXPECT_EQ(o.step, c.beeX < 0 ? 2 : 1);
        sounds.Clear();
        std::vector<float> volleys;
        std::vector<int> counts;
        NewEnemyShots fresh;
        fresh.Since();
        for (int frame = 0; frame < 80; ++frame) { // 1.6 s: before the next turn can end
            PlayerPosition.x = o.position.x + c.beeX; // the turn keeps its sense
            Step();
            int n = 0;
            for (const ShotRecord* s : fresh.Since()) {
                EXPECT_EQ(s->type, c.shotType);
                ++n;
            }
            if (n > 0) {
                volleys.push_back(frame * 0.02f);
                counts.push_back(n);
            }
        }
        ASSERT_EQ(volleys.size(), c.at.size());
        for (size_t i = 0; i < volleys.size(); ++i) {
            EXPECT_NEAR(volleys[i] - volleys[0], c.at[i], 0.021f) << "volley " << i;
            EXPECT_EQ(counts[i], c.shotsPerVolley) << "volley " << i;
        }
        EXPECT_EQ(sounds.Count(c.sound), c.sounds);
        Reset();
    }
}

// The fly's volley timer is not reset between series: the first series of its life opens at
// once, every later one 0.35 s after it is switched on.
TEST_F(WingedBosses, TheFlysLaterSeriesOpenAFractionOfASecondAfterTheTurn)
{
    PlayerPosition = {40, 25, 100};
    Boss05& o = dynamic_cast<Boss05&>(Boss(995, {0, 0, 200}));
    UntilActing(o);
    ASSERT_GT(StepUntil([&] { return o.volleyOn == 1; }, 200), 0);
    EXPECT_EQ(o.volleyTimer, -Boss05::VolleySpacing); // its first volley went in that frame
    ASSERT_GT(StepUntil([&] { return o.volleyOn == 0; }, 200), 0);
    for (int series = 0; series < 2; ++series) {
        const float aside = 70.0f + 30.0f * static_cast<float>(series); // each turn toward smaller yaw
        ASSERT_GT(StepUntil(
                      [&] {
                          PlayerPosition.x = o.position.x + aside;
                          return o.volleyOn == 1;
                      },
                      500),
                  0);
        int before = o.shotCount;
        EXPECT_EQ(before, 0);
        int wait = StepUntil([&] { return o.shotCount > before; }, 100);
        EXPECT_NEAR(wait * 0.02f, 0.36f, 0.021f);
        StepUntil([&] { return o.volleyOn == 0; }, 200);
    }
}

// Beaten, it climbs out of sight at 100 units a second and hovers over the view, handing the
// scroll back on every frame until the view has passed it: beaten on the way in, before the
// boss stop held the scroll, it still lets the scroll go when the stop comes.
TEST_F(WingedBosses, BeatenItClimbsOutOfSightAndHandsBackTheScrollUntilTheViewPassesIt)
{
    for (int type : {993, 995}) {
        SCOPED_TRACE(type);
        ScrollPosition = {0, 0, -60}; // still on the way to the stop
        ScrollSpeed = 25.0f;
        BossBarVisible = 0;
        EnemyObject& o = Boss(type, {0, 0, 200});
        UntilActing(o);
        Kill(o);
        EXPECT_EQ(o.velocity.y, 100.0f);
        if (type == 995) {
            EXPECT_LT(o.velocity.x, 0.0f);
            EXPECT_GE(o.velocity.x, -100.0f);
        } else {
            EXPECT_GE(o.velocity.x, -50.0f);
            EXPECT_LT(o.velocity.x, 50.0f);
        }
        int climbing = StepUntil([&] { return o.position.y >= 190.0f; }, 500);
        EXPECT_NEAR(climbing * 0.02f, (190.0f - 40.3f) / 100.0f, 0.05f);
        Step(100);
        EXPECT_EQ(o.position.y, 190.0f);
        EXPECT_EQ(o.active, 1);
        EXPECT_EQ(o.parts[1].visible + o.parts[2].visible, 2); // it flaps on out of sight

        // The stop comes now: it holds the scroll and shows the bar, the boss lets both go.
        ScrollPosition.z = 0.0f;
        ScrollSpeed = 0.0f;
        BossBarVisible = 1;
        Step();
        EXPECT_EQ(ScrollSpeed, 50.0f);
        EXPECT_EQ(BossBarVisible, 0);

        // Once the view has left it behind it is updated no more.
        ScrollPosition.z = 260.0f;
        Step();
        EXPECT_EQ(o.active, 0);
        EXPECT_EQ(o.state, EnemyDying); // it never sleeps
        ScrollSpeed = 0.0f;
        Step();
        EXPECT_EQ(ScrollSpeed, 0.0f);
        Reset();
    }
}

} // namespace
