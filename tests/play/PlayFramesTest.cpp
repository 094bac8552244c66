// Frames of play as a player sees them: level 1's start and level 10's busiest stretch show
// lit terrain and scenery, no holes where an earlier frame shows through, and no model in
// the error texture's magenta.
#include "PlayFixture.h"

#include "engine/Graphics.h"
#include "world/LevelData.h"
#include "world/LevelRecords.h"

#include <filesystem>
#include <memory>

namespace {

// Laid under the frame looked at: a play frame clears no colour, so it shows where nothing drew.
constexpr uint32_t Sentinel = 0xFF01FEFD;

struct FrameLook {
    double holes = 0;   // share of pixels near black or still the sentinel
    double magenta = 0; // share of pixels in the error texture's colour
    double brightness = 0; // mean of r, g, b, 0..255
};

FrameLook Look(const std::vector<uint8_t>& rgba)
{
    FrameLook look;
    size_t pixels = rgba.size() / 4, holes = 0, magenta = 0;
    double sum = 0;
    for (size_t i = 0; i < pixels; ++i) {
        int r = rgba[4 * i], g = rgba[4 * i + 1], b = rgba[4 * i + 2];
        sum += r + g + b;
        bool black = r < 8 && g < 8 && b < 8;
        bool uncovered = r == 0x01 && g == 0xFE && b == 0xFD;
        holes += black || uncovered ? 1 : 0;
        magenta += r > 200 && g < 60 && b > 200 ? 1 : 0;
    }
    look.holes = static_cast<double>(holes) / pixels;
    look.magenta = static_cast<double>(magenta) / pixels;
    look.brightness = sum / (3.0 * pixels);
    return look;
}

// The corridor row of lane 2 whose view (it and the row ahead) holds the most placements.
int BusiestRow(int level)
{
    char name[64];
    std::snprintf(name, sizeof name, "%s/DATA/LevelData/EnvLevData_%02d.dat", harness::GeneratedDataDir().c_str(), level);
    std::string envBytes, enemyBytes;
    auto read = [](const std::string& path, std::string& out) {
        FILE* f = std::fopen(path.c_str(), "rb");
        if (!f)
            return;
        char buf[65536];
        for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;)
            out.append(buf, n);
        std::fclose(f);
    };
    read(name, envBytes);
    std::snprintf(name, sizeof name, "%s/DATA/Enemy/EneLevData_%02d.dat", harness::GeneratedDataDir().c_str(), level);
    read(name, enemyBytes);
    auto env = std::make_unique<EnvCellRecord[]>(CellTotal);
    auto enemy = std::make_unique<EnemyCellRecord[]>(CellTotal);
    LevelData::EnvRecordsFromBytes(envBytes.data(), envBytes.size(), env.get());
    LevelData::EnemyRecordsFromBytes(enemyBytes.data(), enemyBytes.size(), enemy.get());
    auto used = [&](int row) {
        int n = 0;
        for (int lane = 0; lane < CellLanes; ++lane) {
            for (const EnvEntry& e : env[CellLanes * row + lane].entries)
                n += e.used == 1;
            for (const EnemyEntry& e : enemy[CellLanes * row + lane].entries)
                n += e.used == 1;
        }
        return n;
    };
    int best = 0, bestCount = -1;
    for (int row = 0; row + 1 < CellRows; ++row) {
        if (env[CellLanes * row + 2].kind != KindCorridor)
            continue;
        int count = used(row) + used(row + 1);
        if (count > bestCount) {
            best = row;
            bestCount = count;
        }
    }
    return best;
}

class PlayFrames : public PlayFixture {
protected:
    FrameLook Capture(const std::string& name)
    {
        game.DrawFrames(true);
        Device->Clear(gfx::ClearTarget, Sentinel, 1.0f, 0);
        game.RunFrames(1);
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        EXPECT_TRUE(game.ReadFrame(rgba, w, h));
        std::string folder = std::string(ORVANEL_SOURCE_DIR) + "/build/frames";
        std::filesystem::create_directories(folder);
        game.CaptureFrame(folder + "/" + name); // kept for a person to look at
        return Look(rgba);
    }
};

TEST_F(PlayFrames, LevelOneShowsLitGroundToTheEdgesOfTheView)
{
    ASSERT_TRUE(Play(1));
    FlyUntil([] { return false; }, 3.0);
    FrameLook look = Capture("level01_start.png");
    EXPECT_LT(look.holes, 0.001);
    EXPECT_EQ(look.magenta, 0.0);
    EXPECT_GT(look.brightness, 50.0);
}

TEST_F(PlayFrames, LevelTensBusiestStretchShowsEveryModel)
{
    int row = BusiestRow(10);
    ASSERT_TRUE(Play(10, CellLanes * row + 2));
    FlyUntil([] { return false; }, 4.0);
    FrameLook look = Capture("level10_busiest.png");
    EXPECT_LT(look.holes, 0.001);
    EXPECT_EQ(look.magenta, 0.0);
    EXPECT_GT(look.brightness, 30.0);
}

} // namespace
