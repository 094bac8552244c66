// The flash and the burst each type of shot leaves where it hits: the same particles, slot for
// slot, as the two effects of its row placed by hand at the point a unit in front of the shot,
// with the random sequence in the same place.
#include "app/LogFile.h"
#include "app/Timer.h"
#include "harness/TempWorkDir.h"
#include "platform/system/IniFile.h"
#include "platform/system/Random.h"
#include "world/CellManager.h"
#include "world/effects/ParticleSystem.h"
#include "world/effects/ShotSystem.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

class ShotHitEffect : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::ClearProfileCache();
        ASSERT_EQ(LogFile::Open("LogFile.txt"), 1);
        ScrollPosition = {0.0f, 0.0f, 1000.0f};
        FrameSeconds = 0.02f;
        ShotSystem::Init();
    }
    void TearDown() override
    {
        ParticleSystem::Destroy();
        ShotSystem::Destroy();
        LogFile::Forget();
        plat::ClearProfileCache();
    }

    // The particle pool after `place`, run on a fresh pool with the random sequence seeded.
    template <class Place>
    static std::vector<ParticleRecord> ParticlesAfter(Place place)
    {
        ParticleSystem::Destroy();
        ParticleSystem::Init();
        plat::SeedRand(4242);
        place();
        return {std::begin(ParticleSystem::records), std::end(ParticleSystem::records)};
    }

    harness::TempWorkDir dir;
};

bool Same(const std::vector<ParticleRecord>& a, const std::vector<ParticleRecord>& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(ParticleRecord)) == 0;
}

int Live(const std::vector<ParticleRecord>& records)
{
    int n = 0;
    for (const ParticleRecord& p : records)
        n += p.used;
    return n;
}

TEST_F(ShotHitEffect, EachTypeLeavesItsFlashAndItsBurst)
{
    const struct {
        int type;
        int flash;
        float flashScale;
        int burst;
        float burstScale;
    } rows[] = {
        {ShotMainGun01, EffectPlayerHit, 4.0f, EffectBurstWhite, 0.5f},
        {ShotSecondGun01, EffectPlayerHit, 4.0f, EffectBurstWhite, 0.7f},
        {ShotSecondGun02, EffectPlayerHit, 5.0f, EffectBurstWhite, 0.9f},
        {ShotSecondGun03, EffectPlayerHit, 6.0f, EffectBurstWhite, 1.1f},
        {ShotEnemyStrecozoid, EffectEnemyHit, 5.0f, EffectBurstPurple, 0.6f},
        {ShotEnemyGun02, EffectEnemyHit, 6.0f, EffectBurstGreen, 0.7f},
        {ShotEnemyGun03, EffectEnemyHit, 7.0f, EffectBurstCyan, 0.8f},
        {ShotEnemyGun04, EffectEnemyHit, 8.0f, EffectBurstRed, 0.9f},
    };
    const mathx::Vector3 at{12.0f, 25.0f, 1100.0f};
    const mathx::Vector3 flashAt{12.0f, 25.0f, 1099.0f};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.type);
        const int side = row.type <= ShotSecondGun03 ? ShotSidePlayer : ShotSideEnemy;
        const auto hit = ParticlesAfter([&] {
            const int slot = ShotSystem::Fire(side, row.type, at, {});
            ASSERT_GE(slot, 0);
            ShotSystem::Hit(slot, 400);
        });
        const auto expected = ParticlesAfter([&] {
            ParticleSystem::EmitEffect(row.flash, flashAt, row.flashScale);
            ParticleSystem::EmitEffect(row.burst, flashAt, row.burstScale);
        });
        EXPECT_EQ(Live(hit), 17) << "one flash and a burst of 16";
        EXPECT_TRUE(Same(hit, expected));
    }
}

} // namespace
