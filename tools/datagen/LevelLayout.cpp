// The level data files of the ten levels. Every level follows one route through the grid
// (start, a lane shift right and back left, a fork into three parallel corridors that merge
// again, the shop, the boss stop, the checkpoint and the level end); its scenery and enemies
// are its own, and the enemies grow in number and kind from level to level.
#include "tools/datagen/Catalogue.h"
#include "tools/datagen/Rng.h"
#include "world/LevelRecords.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace datagen {

namespace {

// What a cell is for; the kinds follow from the control type ids of entry 0.
enum class Role { Empty, Corridor, Shoulder, ShiftRight, ShiftLeft, Transit, Fork, BossStop, LevelEnd };

constexpr int LevelCount = 10;

// Levels 2k-1 and 2k share a terrain set and a boss (991 for levels 1 and 2, ... 995 for 9 and 10).
int TerrainSetOf(int level) { return (level + 1) / 2; }
int BossTypeOf(int level) { return 990 + TerrainSetOf(level); }
constexpr int TypeForkLeftStraight = 27, TypePlain = 29, TypeShiftRight = 41, TypeShiftLeft = 43;
constexpr int TypeBossStop = 45, TypeLevelEnd = 46;

int CellOf(int row, int lane) { return 5 * row + lane; }
float LaneX(int lane) { return -800.0f + 400.0f * static_cast<float>(lane); }

std::vector<Role> Plan()
{
    std::vector<Role> plan(CellTotal, Role::Empty);
    auto set = [&](int row, int lane, Role r) { plan[CellOf(row, lane)] = r; };
    for (int row = 0; row <= 7; ++row)
        set(row, 2, Role::Corridor);
    set(8, 2, Role::ShiftRight);
    set(8, 3, Role::Transit);
    set(9, 2, Role::Shoulder); // seen during the shift
    for (int row = 9; row <= 13; ++row)
        set(row, 3, Role::Corridor);
    set(14, 3, Role::ShiftLeft);
    set(14, 2, Role::Transit);
    set(15, 3, Role::Shoulder);
    for (int row = 15; row <= 19; ++row)
        set(row, 2, Role::Corridor);
    set(20, 2, Role::Fork);
    set(20, 1, Role::Transit);
    set(20, 3, Role::Transit);
    for (int row = 21; row <= 27; ++row)
        for (int lane = 1; lane <= 3; ++lane)
            set(row, lane, Role::Corridor);
    set(28, 1, Role::ShiftRight);
    set(28, 2, Role::Transit);
    set(28, 3, Role::ShiftLeft);
    set(29, 1, Role::Shoulder);
    set(29, 3, Role::Shoulder);
    for (int row = 29; row <= 39; ++row)
        set(row, 2, Role::Corridor);
    set(40, 2, Role::BossStop);
    set(41, 2, Role::Corridor);
    set(42, 2, Role::LevelEnd);
    set(43, 2, Role::Corridor);
    return plan;
}

int KindOfType(int typeId)
{
    if (typeId >= 1 && typeId <= 12)
        return 3;
    if (typeId == 27 || typeId == 28)
        return 4;
    if (typeId >= 29 && typeId <= 36)
        return 10;
    if (typeId == 41 || typeId == 42)
        return 2;
    if (typeId == 43 || typeId == 44)
        return 1;
    if (typeId == 45)
        return 8;
    if (typeId == 46)
        return 9;
    return 0;
}

class CellFiller {
public:
    CellFiller(EnvCellRecord& env, EnemyCellRecord& enemy, float originX, float originZ)
        : env_(env), enemy_(enemy), ox_(originX), oz_(originZ)
    {
    }
    void Env(int typeId, float x, float y, float z, float yaw = 0)
    {
        if (env_.count >= EnvEntriesPerCell)
            return;
        EnvEntry& e = env_.entries[env_.count++];
        e = EnvEntry{{ox_ + x, y, oz_ + z}, {0, yaw, 0}, typeId, 1};
    }
    void Enemy(int typeId, float x, float y, float z, float yaw = 0, int reserved = 0)
    {
        if (enemy_.count >= EnemyEntriesPerCell)
            return;
        EnemyEntry& e = enemy_.entries[enemy_.count++];
        e = EnemyEntry{{ox_ + x, y, oz_ + z}, {0, yaw, 0}, typeId, 1, reserved};
    }
    int EnemyCount() const { return enemy_.count; }

private:
    EnvCellRecord& env_;
    EnemyCellRecord& enemy_;
    float ox_, oz_;
};

// The scenery of a cell: pieces at the lane edges, where they frame the corridor.
void AddScenery(CellFiller& cell, Rng& rng, int look, bool water)
{
    // Along the edges of what the camera sees, which widens with the distance ahead.
    int pieces = 4 + rng.Int(0, 3);
    for (int i = 0; i < pieces; ++i) {
        float side = (i % 2) ? 1.0f : -1.0f, z = rng.Range(20, 380);
        int type = 81 + rng.Int(0, 15);
        // Draws one at a time: the order of a call's arguments is the compiler's to choose.
        float turn = rng.Range(0, 2 * Pi);
        float offset = rng.Range(0, 30);
        cell.Env(type, side * std::min(185.0f, 85 + 0.25f * z + offset), 0, z, turn);
    }
    if (water)
        cell.Env(look == 1 && rng.Chance(0.5f) ? 145 : 144, 0, 0.6f, 200);
}

struct LevelMix {
    int flowersPerCell;   // 1 or 2
    float enemyChance;    // chance of each further enemy slot
    int enemySlots;       // enemy slots tried per corridor cell
    std::vector<int> enemies; // type ids this level brings in
};

LevelMix MixOf(int level)
{
    LevelMix m;
    m.flowersPerCell = level >= 3 ? 2 : 1;
    m.enemySlots = 1 + level / 2;
    m.enemyChance = 0.35f + 0.04f * static_cast<float>(level);
    auto bring = [&](std::initializer_list<int> types) {
        for (int t : types)
            m.enemies.push_back(t);
    };
    bring({486, 464, 325, 326, 327, 328, 329, 508, 509, 514});
    if (level >= 2)
        bring({472, 478});
    if (level >= 3)
        bring({502, 524, 350, 330, 331, 473});
    if (level >= 4)
        bring({494, 338, 332, 474});
    if (level >= 6)
        bring({333, 334, 502, 494, 478});
    if (level >= 8)
        bring({486, 472, 473, 474, 338, 524});
    return m;
}

bool IsWalkerOrFlyer(int type) { return type == 486 || type == 502 || type == 524 || type == 350 || (type >= 472 && type <= 474) || type == 494; }

// pending: kinds not placed yet in this level; each corridor cell places one of them first, so
// every kind a level brings in does appear.
void FillCorridor(CellFiller& cell, Rng& rng, int level, int row, bool onPath, std::vector<int>& pending)
{
    const LevelMix mix = MixOf(level);
    // Flowers in most cells, within reach of the bee (65 units each side of the lane centre).
    std::vector<std::pair<float, float>> flowers;
    if (rng.Chance(0.85f))
        for (int f = 0; f < mix.flowersPerCell; ++f) {
            float x = rng.Range(-55, 55), z = 60 + 140 * static_cast<float>(f) + rng.Range(0, 120);
            cell.Enemy(303 + rng.Int(0, 10), x, 0, z);
            flowers.push_back({x, z});
        }
    // Shadow-casting scenery at the edges of the lane.
    int props = 2 + rng.Int(0, 2);
    for (int i = 0; i < props; ++i) {
        float side = (i % 2) ? 1.0f : -1.0f, z = rng.Range(60, 370);
        float turn = rng.Range(0, 2 * Pi);
        float offset = rng.Range(0, 20);
        int type = 202 + rng.Int(0, 27);
        cell.Enemy(type, side * std::min(140.0f, 70 + 0.2f * z + offset), 0, z, turn);
    }
    if (!onPath || row < 2)
        return;
    for (int slot = 0; slot < mix.enemySlots; ++slot) {
        int type = 0;
        if (slot == 0 && !pending.empty() && (!flowers.empty() || (pending.back() != 464 && pending.back() != 478))) {
            type = pending.back();
            pending.pop_back();
        } else if (rng.Chance(mix.enemyChance)) {
            type = mix.enemies[rng.Int(0, static_cast<int>(mix.enemies.size()) - 1)];
        } else {
            continue;
        }
        // Crawlers go where there are flowers to crawl to.
        if ((type == 464 || type == 478) && flowers.empty())
            type = 486;
        float x = rng.Range(-120, 120), z = rng.Range(80, 360);
        if (type == 464 || type == 478) {
            x = std::clamp(flowers[0].first + rng.Range(-40, 40), -120.0f, 120.0f);
            z = std::clamp(flowers[0].second + rng.Range(60, 110), 20.0f, 380.0f);
        }
        if (type == 514 || (type >= 518 && type <= 521))
            x = rng.Range(-100, 100);
        // A few entries carry a reserved word, which the game keeps as it was.
        int reserved = (cell.EnemyCount() % 5 == 3) ? 0x5A000000 + level * 256 + row : 0;
        cell.Enemy(type, x, 0, z, IsWalkerOrFlyer(type) ? 0.0f : rng.Range(0, 2 * Pi), reserved);
    }
    if (rng.Chance(0.15f)) {
        float turn = rng.Range(0, 2 * Pi);
        float z = rng.Range(40, 360);
        float x = rng.Range(-100, 100);
        cell.Enemy(518 + rng.Int(0, 3), x, 0.5f, z, turn);
    }
}

void BuildLevel(int level, std::vector<EnvCellRecord>& env, std::vector<EnemyCellRecord>& enemy)
{
    env.assign(CellTotal, EnvCellRecord{});
    enemy.assign(CellTotal, EnemyCellRecord{});
    const std::vector<Role> plan = Plan();
    const int look = TerrainSetOf(level) - 1;
    Rng rng(1000 + static_cast<uint64_t>(level));
    std::vector<int> pending;
    for (int t : MixOf(level).enemies)
        if (std::find(pending.begin(), pending.end(), t) == pending.end())
            pending.push_back(t);
    for (int c = 0; c < CellTotal; ++c) {
        int row = c / 5, lane = c % 5;
        CellFiller cell(env[c], enemy[c], LaneX(lane), 400.0f * static_cast<float>(row));
        Role role = plan[c];
        switch (role) {
        case Role::Empty:
            break;
        case Role::Corridor:
        case Role::Shoulder: {
            // Piece 1 is the plainest; the others vary the look (stones, brook, path).
            int piece = row == 0 ? 1 : 1 + rng.Int(0, 11);
            cell.Env(piece, 0, 0, 0);
            bool water = (piece == 5 || piece == 11) && rng.Chance(0.6f);
            AddScenery(cell, rng, look, water);
            FillCorridor(cell, rng, level, row, role == Role::Corridor, pending);
            if (row == 35 && lane == 2)
                cell.Enemy(1001, 0, 0, 200);
            break;
        }
        case Role::ShiftRight:
        case Role::ShiftLeft:
        case Role::Transit:
        case Role::Fork: {
            int control = role == Role::ShiftRight ? TypeShiftRight
                        : role == Role::ShiftLeft  ? TypeShiftLeft
                        : role == Role::Fork       ? TypeForkLeftStraight
                                                   : TypePlain;
            // The control placement has no model of its own and shows the table's first piece:
            // the look comes from the same piece at the same place.
            cell.Env(control, 0, 0, 0);
            cell.Env(1, 0, 0, 0);
            AddScenery(cell, rng, look, false);
            break;
        }
        case Role::BossStop:
            cell.Env(TypeBossStop, 0, 0, 0);
            AddScenery(cell, rng, look, false);
            cell.Enemy(BossTypeOf(level), 0, 0, 200);
            break;
        case Role::LevelEnd:
            cell.Env(TypeLevelEnd, 0, 0, 0);
            AddScenery(cell, rng, look, false);
            break;
        }
        env[c].kind = env[c].count > 0 ? KindOfType(env[c].entries[0].typeId) : 0;
    }
}

} // namespace

void WriteLevels(Context& ctx)
{
    for (int level = 1; level <= LevelCount; ++level) {
        std::vector<EnvCellRecord> env;
        std::vector<EnemyCellRecord> enemy;
        BuildLevel(level, env, enemy);
        char name[64];
        std::snprintf(name, sizeof name, "DATA/LevelData/EnvLevData_%02d.dat", level);
        ctx.out.Write(name, std::string(reinterpret_cast<const char*>(env.data()), env.size() * sizeof(EnvCellRecord)));
        std::snprintf(name, sizeof name, "DATA/Enemy/EneLevData_%02d.dat", level);
        ctx.out.Write(name,
                      std::string(reinterpret_cast<const char*>(enemy.data()), enemy.size() * sizeof(EnemyCellRecord)));
    }
}

} // namespace datagen
