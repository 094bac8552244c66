// The ten levels: record files the game loads and saves back unchanged, placements from the
// level's own mesh table inside their lanes, and a route that the scroll can fly along every
// way of the fork, with terrain under everything that comes into view.
#include "GeneratedSet.h"

#include "platform/system/IniFile.h"
#include "world/LevelMeshTables.h"
#include "world/LevelRecords.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>

using namespace datagentest;

namespace {

// Both vectors are indexed by the same cell number. A row has five cells, so cell = 5 * row +
// column.
struct Level {
    std::vector<EnvCellRecord> env;
    std::vector<EnemyCellRecord> enemy;
};

Level Load(int n)
{
    Level l;
    std::string env = Read("DATA/LevelData/EnvLevData_" + Two(n) + ".dat");
    std::string enemy = Read("DATA/Enemy/EneLevData_" + Two(n) + ".dat");
    // A wrong size is reported but does not stop the load: fatal assertions need a function that
    // returns void, and this one returns the level.
    EXPECT_EQ(env.size(), 227040u);
    EXPECT_EQ(enemy.size(), 507760u);
    // Both vectors get their full length before the copy, so code that indexes by cell stays in
    // range even when a file is short or missing.
    l.env.resize(CellTotal);
    l.enemy.resize(CellTotal);
    // The copy takes the smaller of the two sizes. A missing file reads as empty, so nothing is
    // copied and the records stay as resize made them.
    std::memcpy(l.env.data(), env.data(), std::min(env.size(), sizeof(EnvCellRecord) * CellTotal));
    std::memcpy(l.enemy.data(), enemy.data(), std::min(enemy.size(), sizeof(EnemyCellRecord) * CellTotal));
    return l;
}

// The kind a cell's first terrain placement gives it.
int KindOf(int typeId)
{
    struct Range {
        int lo, hi, kind;
    };
    // Both ends of a range belong to it, and the ranges do not overlap, so their order does not
    // matter. Type 30 gives kind 10 and type 45 kind 8, while type 15 lies in a gap and gives -1.
    const Range table[] = {{1, 12, 3},  {21, 22, 6}, {23, 24, 7}, {25, 26, 5}, {27, 28, 4},
                           {29, 36, 10}, {41, 42, 2}, {43, 44, 1}, {45, 45, 8}, {46, 46, 9}};
    for (const Range& r : table)
        if (typeId >= r.lo && typeId <= r.hi)
            return r.kind;
    return -1; // leaves the kind as it was
}

// The five columns have their origins at x -800, -400, 0, 400 and 800. The origin is the middle of
// the cell in x but its near edge in z: cell 202 is row 40, column 2, so its origin is (0, 16000)
// and it spans x -200 to 200 and z 16000 to 16400.
float OriginX(int cell) { return -800.0f + 400.0f * static_cast<float>(cell % 5); }
float OriginZ(int cell) { return 400.0f * static_cast<float>(cell / 5); }

bool HasTerrainAtOrigin(const EnvCellRecord& r, int cell)
{
    // The terrain must be in one of the first two entries; later ones are not looked at. The
    // positions can be compared exactly because the origins are whole multiples of 400, which a
    // float holds without rounding.
    for (int i = 0; i < 2; ++i) {
        const EnvEntry& e = r.entries[i];
        if (e.used == 1 && ((e.typeId >= 1 && e.typeId <= 12) || e.typeId == 45 || e.typeId == 46) &&
            e.position[0] == OriginX(cell) && e.position[2] == OriginZ(cell))
            return true;
    }
    return false;
}

// The scroll, as the cell manager moves it, through one level with a fixed choice at forks.
struct Route {
    std::vector<int> entered;  // cells entered, in order
    // The starting cell 2 is not in here: it counts as in view before the first frame, and cells
    // are added only when they newly come into view.
    std::set<int> seen;        // cells that came into view
    int mostInView = 0;
    bool reachedEnd = false;
};

// Steps the scroll point at a fixed rate from the start of the middle column. Each frame moves the
// point, then updates which cells are in view, then reacts to a newly entered cell, so a change of
// speed or direction takes effect in the next frame. The choice is -1, 0 or 1 and becomes the
// sideways direction at a fork.
Route Fly(const Level& level, float forkChoice)
{
    Route route;
    float x = 0, z = 0, speed = 25, shiftDir = 0, shiftSpeed = 0, shiftLeft = 0, runIn = 0;
    bool scrolling = true, speedUp = false, inRunIn = false;
    int current = 2, flyOut = -1;
    std::set<int> inView = {2};
    route.entered.push_back(2);
    auto kindOf = [&](int c) { return level.env[c].kind; };
    // The edges belong to no cell. A point exactly on a border is in neither neighbour, and the
    // current cell stays as it is until the point is truly inside the next one.
    auto strictlyInside = [](int c, float px, float pz) {
        return OriginX(c) - 200 < px && px < OriginX(c) + 200 && OriginZ(c) < pz && pz < OriginZ(c) + 400;
    };
    const float dt = 0.02f;
    // The frame limit ends a flight that never gets to the end cell; at 0.02 a step it allows
    // about 4000 seconds.
    for (int frame = 0; frame < 200000 && !route.reachedEnd; ++frame) {
        if (scrolling) {
            // The distance still to shift is reduced before x moves, and the shift stops once it
            // falls below 0. The step that would overshoot is thus not taken, and x ends at most
            // 400 from where it began, in the next column.
            shiftLeft -= shiftSpeed * dt;
            if (shiftLeft < 0)
                shiftSpeed = 0;
            float dz = dt * speed;
            x += dt * shiftDir * shiftSpeed;
            z += dz;
            if (speedUp) {
                // A speed-up first covers about 190 units at the old speed and only then
                // accelerates.
                if (inRunIn) {
                    runIn += dz;
                    if (runIn > 190)
                        inRunIn = false;
                } else {
                    // This adds about 1 per frame. From 25 it takes 36 frames to pass 60, and the
                    // factor 1.5 then lifts the speed to about 91.
                    speed += 50 * dt;
                    if (speed > 60) {
                        speedUp = false;
                        inRunIn = false;
                        runIn = 0;
                        speed *= 1.5f;
                    }
                }
            }
        }
        // The view is a rectangle 390 by 390, a little smaller than a cell. It can therefore touch
        // at most two columns and two rows, that is four cells.
        const float corners[4][2] = {{x - 195, z + 395}, {x + 195, z + 395}, {x - 195, z + 5}, {x + 195, z + 5}};
        // Six cells each way reach the diagonal neighbours in the rows before and after, which are
        // 4 to 6 numbers away. The clamp keeps the range inside the level.
        int from = std::max(0, current - 6), to = std::min(CellTotal - 1, current + 6);
        for (int c = from; c <= to; ++c) {
            bool view = false;
            for (const auto& p : corners)
                view = view || strictlyInside(c, p[0], p[1]);
            // Cells are visited in rising order, so those of the row left behind free their places
            // before the row ahead asks for one.
            if (!view) {
                inView.erase(c);
                continue;
            }
            if (!inView.count(c) && inView.size() < 4) {
                inView.insert(c);
                route.seen.insert(c);
                int k = kindOf(c);
                // These kinds start the speed-up when they are seen, well before they are entered,
                // so that the scroll is already fast when the sideways shift begins.
                if (k == 1 || k == 2 || (k >= 4 && k <= 7)) {
                    speedUp = true;
                    inRunIn = true;
                }
            }
            // The kind acts once, on entry, because current changes at the same moment.
            if (c != current && strictlyInside(c, x, z)) {
                current = c;
                route.entered.push_back(c);
                switch (kindOf(c)) {
                case 1:
                case 2:
                    // Kind 1 leads one column towards -x, kind 2 one towards +x. At a speed of 91
                    // the shift runs at about 118 and needs about 3.4 seconds for its 400 units,
                    // while z advances about 308, so it is done before the cell of 400 ends.
                    shiftDir = kindOf(c) == 1 ? -1.0f : 1.0f;
                    shiftLeft = 400;
                    shiftSpeed = 1.3f * speed;
                    break;
                case 3:
                    // A corridor cell ends a shift that is still running and brings the speed back
                    // to 25.
                    shiftDir = shiftSpeed = shiftLeft = 0;
                    speed = 25;
                    break;
                case 4:
                case 5:
                case 6:
                case 7: // the way choice is made at once
                    shiftSpeed = 1.3f * speed;
                    shiftLeft = 400;
                    // With a choice of 0 the shift counts down all the same but x does not change,
                    // so the flight stays in its column.
                    shiftDir = forkChoice;
                    break;
                case 8: // the boss is beaten at once and releases the scroll
                    speed = 50;
                    shiftDir = shiftSpeed = shiftLeft = 0;
                    break;
                case 9:
                    shiftDir = shiftSpeed = shiftLeft = 0;
                    flyOut = frame;
                    break;
                default:
                    break;
                }
            }
        }
        // This comes after the cell loop so that it has the last word on the speed from the end
        // cell on. The route counts as finished after more than 2.5 seconds, some 125 frames or
        // 100 units further.
        if (flyOut >= 0) {
            speed = 40; // the bee's fly-out keeps the scroll moving
            if ((frame - flyOut) * dt > 2.5f)
                route.reachedEnd = true;
        }
        route.mostInView = std::max(route.mostInView, static_cast<int>(inView.size()));
        // The outer columns end at x -1000 and 1000, and z 17600 is 44 rows of 400. A route that
        // gets out there stops with reachedEnd still false.
        if (x < -1000 || x > 1000 || z > 17600)
            break;
    }
    return route;
}

// Counts used entries over the whole level. Unused slots may hold a type as well, so the flag has
// to be tested too.
int Count(const Level& l, const std::set<int>& types)
{
    int n = 0;
    for (const auto& rec : l.enemy)
        for (const auto& e : rec.entries)
            n += e.used == 1 && types.count(e.typeId);
    return n;
}

// Flowers (303 to 322) and the shop (1001) are not in this set and do not count as enemies.
const std::set<int> EnemyTypes = {486, 502, 524, 350, 464, 478, 472, 473, 474, 494, 338, 330, 331, 332, 333, 334};

} // namespace

TEST(LevelData, RecordsSurviveALoadAndSave)
{
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        Level l = Load(n);
        int reserved = 0;
        for (int c = 0; c < CellTotal; ++c) {
            // The save recomputes the counts and the kind from entry 0: nothing may change.
            EnvCellRecord env = l.env[c];
            int used = 0;
            for (const EnvEntry& e : env.entries)
                used += e.used == 1;
            EXPECT_EQ(env.count, used) << "cell " << c;
            if (env.entries[0].used == 1) {
                // A type outside the table leaves the kind alone, and the stored kind must then be
                // 0.
                int k = KindOf(env.entries[0].typeId);
                EXPECT_EQ(env.kind, k < 0 ? 0 : k) << "cell " << c;
            } else {
                EXPECT_EQ(env.kind, 0) << "cell " << c;
                // A cell whose entry 0 is unused must be wholly empty, since the kind is taken
                // from entry 0 alone.
                EXPECT_EQ(used, 0) << "cell " << c;
            }
            const EnemyCellRecord& enemy = l.enemy[c];
            used = 0;
            for (const EnemyEntry& e : enemy.entries) {
                used += e.used == 1;
                EXPECT_TRUE(e.used == 0 || e.used == 1);
                // Summed over the level: at least one used entry must hold a reserved value other
                // than 0.
                reserved += e.used == 1 && e.reserved != 0;
            }
            EXPECT_EQ(enemy.count, used) << "cell " << c;
        }
        EXPECT_GT(reserved, 0);
    }
}

TEST(LevelData, PlacementsUseTheLevelsTableAndStayInTheirLanes)
{
    // These types are accepted in each level, whether or not its table lists them. KindOf turns
    // them into kinds 4, 10, 2 and 1.
    const std::set<int> controls = {27, 29, 41, 43};
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        Level l = Load(n);
        std::set<int> envTypes = controls, enemyTypes;
        for (const LevelMeshDef& row : BuiltInLevelMeshDefs[n - 1])
            (row.group == 1 ? envTypes : enemyTypes).insert(row.typeId);
        // Row 100 of a level's table names its boss, so the order of the table's rows matters
        // here.
        const int boss = BuiltInLevelMeshDefs[n - 1][100].typeId;
        int bosses = 0, shops = 0;
        for (int c = 0; c < CellTotal; ++c) {
            for (const EnvEntry& e : l.env[c].entries) {
                if (e.used == 1) {
                    EXPECT_TRUE(envTypes.count(e.typeId)) << "cell " << c << " type " << e.typeId;
                }
            }
            for (const EnemyEntry& e : l.enemy[c].entries) {
                if (e.used != 1)
                    continue;
                EXPECT_TRUE(enemyTypes.count(e.typeId)) << "cell " << c << " type " << e.typeId;
                // Objects wake only within 150 of the scroll point and between heights -20 and 200.
                EXPECT_LE(std::abs(e.position[0] - OriginX(c)), 140.0f) << "cell " << c << " type " << e.typeId;
                EXPECT_GE(e.position[2], OriginZ(c)) << "cell " << c;
                EXPECT_LE(e.position[2], OriginZ(c) + 400) << "cell " << c;
                EXPECT_GE(e.position[1], 0.0f);
                EXPECT_LE(e.position[1], 50.0f);
                if (e.typeId == boss) {
                    ++bosses;
                    // Cell 202 lies in the middle column, whose origin is x 0, so the boss stands
                    // exactly on the line of the scroll.
                    EXPECT_EQ(c, 202);
                    EXPECT_EQ(e.position[0], 0.0f);
                }
                if (e.typeId == 1001) {
                    ++shops;
                    // Row 35 holds cells 175 to 179. The fork test requires cell 177 of that row
                    // to be entered.
                    EXPECT_EQ(c / 5, 35);
                }
            }
        }
        EXPECT_EQ(bosses, 1);
        EXPECT_EQ(shops, 1);
    }
}

TEST(LevelData, EveryWayOfTheForkReachesTheEndOverTerrain)
{
    for (int n = 1; n <= 10; ++n) {
        Level l = Load(n);
        // Collects the cells entered on all three ways, because the lane check at the end needs
        // them together: cells 121, 122 and 123 of row 24, at x -400, 0 and 400.
        std::set<int> path;
        for (float choice : {-1.0f, 0.0f, 1.0f}) {
            SCOPED_TRACE("level " + std::to_string(n) + " way " + std::to_string(static_cast<int>(choice)));
            Route r = Fly(l, choice);
            // Fatal, since the checks below mean nothing for a route that broke off.
            ASSERT_TRUE(r.reachedEnd) << "stopped after cell " << r.entered.back();
            EXPECT_LE(r.mostInView, 4);
            std::set<int> entered(r.entered.begin(), r.entered.end());
            EXPECT_TRUE(entered.count(202)); // the boss stop
            EXPECT_TRUE(entered.count(177)); // the shop's row
            for (int c : r.seen) {
                // The play frame never clears colour: whatever comes into view has ground.
                EXPECT_TRUE(HasTerrainAtOrigin(l.env[c], c)) << "cell " << c;
                int k = l.env[c].kind;
                if (!entered.count(c)) { // seen from beside the path: nothing that reacts to being seen
                    // What remains forbidden is 1, 2 and 4 to 7, the kinds that start a speed-up
                    // in Fly as soon as they are seen.
                    EXPECT_TRUE(k == 0 || k == 3 || k >= 8) << "cell " << c << " kind " << k;
                }
            }
            path.insert(entered.begin(), entered.end());
        }
        // The fork leads into three parallel corridors.
        for (int lane = 1; lane <= 3; ++lane)
            EXPECT_TRUE(path.count(5 * 24 + lane)) << "lane " << lane;
    }
}

TEST(LevelData, EnemiesGrowFromLevelToLevelAndFlowersOfferTheTarget)
{
    int previous = 0;
    std::set<int> previousKinds;
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        Level l = Load(n);
        int enemies = Count(l, EnemyTypes);
        EXPECT_GE(enemies, previous * 3 / 4); // rising, with the noise of a random layout
        // Keeps the highest count so far, so a dip within the allowance does not lower the bar.
        // After a level with 40 enemies, each later one needs at least 30.
        previous = std::max(previous, enemies);
        std::set<int> kinds;
        for (int t : EnemyTypes)
            if (Count(l, {t}) > 0)
                kinds.insert(t);
        // A type that has appeared must stay in the next level, and so, step by step, in all later
        // ones.
        for (int t : previousKinds)
            EXPECT_TRUE(kinds.count(t)) << "type " << t << " disappears";
        previousKinds = kinds;

        // The straight way's flowers, touched without being shot first (half full), give more
        // than the level's target.
        Route r = Fly(l, 0);
        char buffer[64];
        plat::ReadProfileString(Root() + "/DATA/LevelData/level.ini", "LEVEL_" + Two(n), "collect", "100", buffer, 64);
        int target = plat::SafeAtoi(buffer);
        double offered = 0;
        int corridorCells = 0, withFlowers = 0;
        for (int c : r.entered) {
            bool flower = false, crawler = false;
            for (const EnemyEntry& e : l.enemy[c].entries) {
                if (e.used != 1)
                    continue;
                // Type 303 belongs to section 01 and type 313 to section 11, hence the 302 taken
                // off below.
                if (e.typeId >= 303 && e.typeId <= 313) {
                    plat::ReadProfileString(Root() + "/DATA/Enemy/Enemy.ini", "EN_FLOWER_" + Two(e.typeId - 302), "give", "1",
                                            buffer, 64);
                    // Half of an odd capacity is kept as a fraction: a flower giving 15 adds 7.5.
                    offered += 0.5 * plat::SafeAtoi(buffer);
                    flower = true;
                }
                crawler = crawler || e.typeId == 464 || e.typeId == 478;
            }
            if (l.env[c].kind == 3) {
                ++corridorCells;
                withFlowers += flower;
            }
            // Checked in cells of any kind, but only in those the straight way enters.
            if (crawler) {
                EXPECT_TRUE(flower) << "a crawler without a flower in cell " << c;
            }
        }
        EXPECT_GT(offered, target);
        // Whole numbers avoid a division: more than 60 percent of the corridor cells need a
        // flower, so of 30 cells at least 19.
        EXPECT_GT(withFlowers * 10, corridorCells * 6); // flowers in most corridor cells
    }
    EXPECT_GT(Count(Load(10), EnemyTypes), 2 * Count(Load(1), EnemyTypes));
}

// The flower types beyond "EN_FLOWER_11" read 1 and 1 without a section of their own: a
// level that places one must bring its section, and every section a positive capacity.
TEST(LevelData, EveryFlowerTypeALevelPlacesHasItsSection)
{
    std::set<int> placed;
    for (int n = 1; n <= 10; ++n) {
        Level l = Load(n);
        for (int c = 0; c < CellTotal; ++c)
            for (const EnemyEntry& e : l.enemy[c].entries)
                if (e.used == 1 && e.typeId >= 303 && e.typeId <= 322)
                    placed.insert(e.typeId);
    }
    // Without this an empty set would skip the loop below and the test would pass without checking
    // anything.
    ASSERT_FALSE(placed.empty());
    for (int type : placed) {
        char section[32], buffer[64];
        // Type 303 gives number 01 and type 322 number 20.
        std::snprintf(section, sizeof section, "EN_FLOWER_%02d", type - 302);
        plat::ReadProfileString(Root() + "/DATA/Enemy/Enemy.ini", section, "have", "", buffer, sizeof buffer);
        EXPECT_GT(plat::SafeAtoi(buffer), 0) << section;
        plat::ReadProfileString(Root() + "/DATA/Enemy/Enemy.ini", section, "give", "", buffer, sizeof buffer);
        EXPECT_GT(plat::SafeAtoi(buffer), 0) << section;
    }
}
