// A scripted fly-through of every level of the generated data set at 800 x 600 on the
// software renderer, a fixed number of frames per level at 20 ms steps of a stepping clock.
// Per level, in two stretches (its start and its boss), it prints: the level
// build, the median and worst frame (each frame ends with glFinish, so the drawing is really
// done), the world update per frame and its share of the frame, the draw calls and triangles
// per frame, the heap allocations per play frame (counted by this program's allocation hook)
// with every effect pool kept busy the way the bee and the enemies will (shots, particle
// effects, debris, bonuses, blob shadows), and the ratio of the game's frame to the raw
// OpenGL cost of the same draws, recorded in the device and replayed through plain OpenGL.
// The bee fires too: both buttons held through the window's messages, weapon 4 on cartridges
// that never run out, a repair droid at work now and then. The pools' peaks are printed.
//
//   play_bench [frames per level] [first level] [last level]      defaults 750 1 10
//
// Mesa's shader cache is switched off unless MESA_SHADER_CACHE_DISABLE is already set, so
// every first use of a render state pays its compile as on a first run.
#include "app/AppState.h"
#include "app/Timer.h"
#include "app/WinMain.h"
#include "engine/Graphics.h"
#include "harness/TempWorkDir.h"
#include "harness/WindowedOptions.h"
#include "platform/system/Clock.h"
#include "platform/window/Window.h"
#include "screens/Overlay.h"
#include "world/CellManager.h"
#include "world/GameProcessor.h"
#include "world/LevelMeshList.h"
#include "world/Player.h"
#include "world/PlayerState.h"
#include "world/SceneDrawing.h"
#include "world/effects/BonusSistem.h"
#include "world/effects/DebrisSystem.h"
#include "world/effects/EffectsManager.h"
#include "world/effects/ParticleSystem.h"
#include "world/effects/ShadowSprites.h"
#include "world/effects/ShotSystem.h"
#include "world/objects/EnemyObject.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <execinfo.h>
#include <new>
#include <string>
#include <vector>

extern "C" char __executable_start;
extern "C" char etext;

namespace {

thread_local bool CountingAllocations = false;
uint64_t Allocations = 0;
bool TraceAllocations = false;

// The game is linked into this program; the driver's shader compiler lives in shared
// libraries and allocates plenty of its own while it builds a program.
bool CalledFromTheGame(const void* caller)
{
    return caller >= static_cast<const void*>(&__executable_start) && caller < static_cast<const void*>(&etext);
}

// With PLAY_BENCH_ALLOCS set, each counted allocation prints where it came from.
void NoteAllocation()
{
    ++Allocations;
    if (!TraceAllocations)
        return;
    CountingAllocations = false;
    void* frames[24];
    int n = backtrace(frames, 24);
    std::fprintf(stderr, "play_bench: allocation in a play frame:\n");
    backtrace_symbols_fd(frames, n, 2);
    CountingAllocations = true;
}

} // namespace

// Every C++ allocation the game's code makes on the frame thread while a play frame runs.
void* operator new(std::size_t size)
{
    if (CountingAllocations && CalledFromTheGame(__builtin_return_address(0)))
        NoteAllocation();
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size)
{
    if (CountingAllocations && CalledFromTheGame(__builtin_return_address(0)))
        NoteAllocation();
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
// GCC 12 takes the vectors' inlined new and delete for a mismatched pair; the pair replaced
// here is malloc and free throughout.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

// The machine's load average over the last minute: on a shared machine the wall-clock worst
// frames follow it.
double LoadAverage()
{
    double load = -1;
    if (FILE* f = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(f, "%lf", &load) != 1)
            load = -1;
        std::fclose(f);
    }
    return load;
}

double Median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

class Stepper : public MainLoopObserver {
public:
    explicit Stepper(plat::SteppingClock& clock) : clock_(clock) {}
    bool BeforeIdlePass() override
    {
        if (passes_ <= 0)
            return false;
        --passes_;
        clock_.AdvanceMilliseconds(20.0);
        return true;
    }
    void Run(int passes)
    {
        passes_ = passes;
        RunMainLoop(this);
    }

private:
    plat::SteppingClock& clock_;
    int passes_ = 0;
};

struct LevelFigures {
    double buildMs = 0, medianMs = 0, worstMs = 0, worldMs = 0, draws = 0, triangles = 0;
    double allocationsMean = 0, allocationsSteady = 0;
    uint64_t allocationsMax = 0;
    int framesAllocating = 0;
    int programsInPlay = 0;
    int worstFrame = 0;
    double cpuMedianMs = 0, cpuWorstMs = 0, allocatingWorstMs = 0;
    double ratio = 0, replayMs = 0;
};

// One play frame as the application's play state runs it, timed in its parts; cpu is the
// processor time of the whole process over the frame (the renderer's threads too), which a
// busy machine's scheduling does not stretch the way it stretches the wall clock.
struct FrameTimes {
    double total, world, cpu;
};

double ProcessCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The most live records each pool held in any frame of a level.
struct PoolPeaks {
    int playerShots = 0, enemyShots = 0, particles = 0, debris = 0, bonuses = 0;
    void Note()
    {
        int p = 0, e = 0, q = 0, d = 0, b = 0;
        for (int i = 0; i < ShotSlotCount; ++i)
            (i < PlayerShotSlots ? p : e) += ShotSystem::records[i].used == 1 ? 1 : 0;
        for (const ParticleRecord& r : ParticleSystem::records)
            q += r.used == 1 ? 1 : 0;
        for (const DebrisRecord& r : DebrisSystem::records)
            d += r.used == 1 ? 1 : 0;
        for (const BonusRecord& r : BonusSistem::records)
            b += r.kind != BonusFree ? 1 : 0;
        playerShots = std::max(playerShots, p);
        enemyShots = std::max(enemyShots, e);
        particles = std::max(particles, q);
        debris = std::max(debris, d);
        bonuses = std::max(bonuses, b);
    }
};

// Whether a boss is in play (active in its window) this frame.
bool BossInPlay()
{
    for (const GameProcessor& p : GameProcessors)
        for (int i = 0; p.active == 1 && i < p.enemyCount; ++i)
            if (p.enemyObjects[i]->active == 1 && p.enemyObjects[i]->typeId >= 991 && p.enemyObjects[i]->typeId <= 995)
                return true;
    return false;
}

// The bee's own weapons never run dry, and every few seconds its energy goes and a droid
// takes over (drawn around it, additive).
void KeepTheBeeFiring(int frame)
{
    WorkingPlayerState.cartridges = 100000;
    if (frame % 150 == 0) {
        WorkingPlayerState.energy = 0;
        WorkingPlayerState.repairDroids = 100;
    }
}

// What the bee and the enemies ask of the effect pools, spread over the frames: shots both
// ways, every particle effect, a debris throw, bonus drops and blob shadows laid and lifted.
void KeepPoolsBusy(int frame)
{
    static int shadows[8] = {NoShadow, NoShadow, NoShadow, NoShadow, NoShadow, NoShadow, NoShadow, NoShadow};
    const mathx::Vector3 view = ScrollPosition;
    float across = static_cast<float>(frame % 13) * 10.0f - 60.0f;
    mathx::Vector3 ahead{view.x + across, 25, view.z + 120};
    if (frame % 3 == 0)
        ShotSystem::Fire(ShotSidePlayer, ShotMainGun01, {view.x + across, 25, view.z + 60}, {});
    if (frame % 7 == 0)
        ShotSystem::Fire(ShotSideEnemy, ShotEnemyGun02, {view.x - across, 25, view.z + 300}, {});
    ParticleSystem::EmitEffect(frame % ParticleEffectCount, ahead, 2.0f);
    if (frame % 25 == 0)
        DebrisSystem::Spawn(ahead.x, 10, ahead.z, frame % 2, 6, 0.5f);
    if (frame % 40 == 0) {
        BonusSistem::Drop(BonusHoneySmall + frame % 4, ahead.x, 3, ahead.z);
        BonusSistem::DropRandom(ahead.x + 20, 3, ahead.z);
        BonusSistem::DropMixed(ahead.x - 20, 3, ahead.z);
    }
    int& shadow = shadows[frame % 8];
    if (shadow != NoShadow)
        ShadowSprites::Remove(shadow);
    shadow = frame % 16 == 0 ? NoShadow : ShadowSprites::Add(ahead.x, 0.5f, ahead.z, frame % 16, 4);
}

FrameTimes PlayFrame(plat::SteppingClock& clock, int frame)
{
    clock.AdvanceMilliseconds(20.0);
    Timer::Tick();
    double c0 = ProcessCpuMs();
    auto t0 = Clock::now();
    KeepPoolsBusy(frame);
    KeepTheBeeFiring(frame);
    CellManager::Update();
    Player::Update();
    EffectsManager::Update();
    BonusSistem::Update();
    auto t1 = Clock::now();
    UpdateOverlay();
    RenderGameFrame();
    Device->FinishGl();
    auto t2 = Clock::now();
    return {Ms(t0, t2), Ms(t0, t1), ProcessCpuMs() - c0};
}

// Each level is flown in two stretches of half the frames, each from its own level build: from
// the start cell, and from the boss stop's cell (cell 202, lane 2, in every generated level),
// with its boss in play from the first frame.
constexpr int BossStopCell = 202;
struct Stretch {
    int startCell, frames;
};

std::vector<Stretch> Stretches(int frames) { return {{2, (frames + 1) / 2}, {BossStopCell, std::max(1, frames / 2)}}; }

} // namespace

int main(int argc, char** argv)
{
    int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 750;
    int firstLevel = argc > 2 ? std::clamp(std::atoi(argv[2]), 1, 10) : 1;
    int lastLevel = argc > 3 ? std::clamp(std::atoi(argv[3]), firstLevel, 10) : 10;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    TraceAllocations = std::getenv("PLAY_BENCH_ALLOCS") != nullptr;
    if (!harness::GeneratedDataAvailable()) {
        std::fprintf(stderr, "play_bench: no generated data in %s\n", harness::GeneratedDataDir().c_str());
        return 1;
    }
    harness::TempWorkDir dir;
    dir.MirrorGeneratedData();
    harness::UseWindowedOptions(dir, harness::VideoMode800x600);
    plat::SteppingClock clock;
    plat::SetClockSource(&clock);
    if (StartGame(false) != StartResult::Running) {
        std::fprintf(stderr, "play_bench: the game did not start\n");
        return 1;
    }
    Stepper loop(clock);
    for (int i = 0; i < 5000 && AppState != AppStateId::RunMenu; ++i)
        loop.Run(1);

    std::printf("play_bench: %d frames a level at 800 x 600, 20 ms steps, MESA_SHADER_CACHE_DISABLE=%s, "
                "load average %.1f\n",
                frames, std::getenv("MESA_SHADER_CACHE_DISABLE") ? std::getenv("MESA_SHADER_CACHE_DISABLE") : "(unset)",
                LoadAverage());
    std::printf("%6s %8s %8s %8s %6s %8s %6s %7s %9s %8s %8s %8s %8s %6s\n", "lv/at", "build", "median", "worst",
                "w/med", "world", "world%", "draws", "triangles", "allocs", "steady", "allocmax", "replay", "ratio");
    std::vector<LevelFigures> all;
    for (int level = firstLevel; level <= lastLevel; ++level) {
        for (const Stretch& stretch : Stretches(frames)) {
            const int stretchFrames = stretch.frames;
            FreshGameState();
            WorkingPlayerState.level = level;
            WorkingPlayerState.startCell = stretch.startCell;
            AppState = AppStateId::DestroyMenu; // as the menu hands over to a level
            loop.Run(1);
            auto b0 = Clock::now();
            loop.Run(1); // the level build, then one cell manager and bee update
            Device->FinishGl();
            LevelFigures f;
            f.buildMs = Ms(b0, Clock::now());
            if (AppState != AppStateId::PlayLevel) {
                std::fprintf(stderr, "play_bench: level %d did not start\n", level);
                return 1;
            }
            WorkingPlayerState.selectedWeapon = 4;
            plat::inject::MouseButton(0, true);
            plat::inject::MouseButton(1, true);
            loop.Run(3);

            std::vector<double> total, world, cpu, ratios, replays, steady;
            uint64_t allocationSum = 0;
            PoolPeaks peaks;
            int bossFrames = 0;
            auto counters0 = Device->DrawCounters();
            for (int i = 0; i < stretchFrames; ++i) {
                bool record = i % 10 == 5;
                if (record)
                    Device->RecordDraws(true);
                uint64_t before = Allocations;
                CountingAllocations = true;
                FrameTimes t = PlayFrame(clock, i);
                CountingAllocations = false;
                uint64_t made = Allocations - before;
                peaks.Note();
                bossFrames += BossInPlay() ? 1 : 0;
                if (record) {
                    Device->RecordDraws(false);
                    auto r0 = Clock::now();
                    Device->ReplayRecordedDraws();
                    Device->Present(); // the frame's own last step, through the same OpenGL calls
                    Device->FinishGl();
                    double replay = Ms(r0, Clock::now());
                    replays.push_back(replay);
                    ratios.push_back(replay > 0 ? t.total / replay : 0);
                }
                total.push_back(t.total);
                world.push_back(t.world);
                cpu.push_back(t.cpu);
                if (made > 0)
                    f.allocatingWorstMs = std::max(f.allocatingWorstMs, t.total);
                allocationSum += made;
                f.allocationsMax = std::max(f.allocationsMax, made);
                f.framesAllocating += made > 0 ? 1 : 0;
                steady.push_back(static_cast<double>(made));
            }
            auto counters1 = Device->DrawCounters();
            f.medianMs = Median(total);
            auto worst = std::max_element(total.begin(), total.end());
            f.worstMs = *worst;
            f.worstFrame = static_cast<int>(worst - total.begin());
            f.worldMs = Median(world);
            f.cpuMedianMs = Median(cpu);
            f.cpuWorstMs = *std::max_element(cpu.begin(), cpu.end());
            f.draws = static_cast<double>(counters1.draws - counters0.draws) / stretchFrames;
            f.triangles = static_cast<double>(counters1.triangles - counters0.triangles) / stretchFrames;
            f.programsInPlay = static_cast<int>(counters1.programs - counters0.programs);
            f.allocationsMean = static_cast<double>(allocationSum) / stretchFrames;
            f.allocationsSteady = Median(steady);
            f.ratio = Median(ratios);
            f.replayMs = Median(replays);
            all.push_back(f);
            std::printf("%2d/%-3d %8.1f %8.2f %8.2f %6.2f %8.3f %6.2f %7.1f %9.0f %8.2f %8.0f %8llu %8.2f %6.3f\n",
                        level, stretch.startCell, f.buildMs, f.medianMs, f.worstMs, f.worstMs / f.medianMs, f.worldMs,
                        100.0 * f.worldMs / f.medianMs, f.draws, f.triangles, f.allocationsMean, f.allocationsSteady,
                        static_cast<unsigned long long>(f.allocationsMax), f.replayMs, f.ratio);
            std::printf("      worst frame %d; frames allocating %d of %d (the slowest %.2f ms); "
                        "programs built in play %d; a boss in play in %d frames\n",
                        f.worstFrame, f.framesAllocating, stretchFrames, f.allocatingWorstMs, f.programsInPlay,
                        bossFrames);
            std::printf("      process cpu a frame: median %.2f ms, worst %.2f ms, worst/median %.2f\n", f.cpuMedianMs,
                        f.cpuWorstMs, f.cpuWorstMs / f.cpuMedianMs);
            std::printf("      pools at most: shots %d/%d bee, %d/%d enemy; particles %d/%d; debris %d/%d; "
                        "bonuses %d/%d\n",
                        peaks.playerShots, PlayerShotSlots, peaks.enemyShots, ShotSlotCount - PlayerShotSlots,
                        peaks.particles, ParticleCapacity, peaks.debris, DebrisCapacity, peaks.bonuses, BonusCapacity);
            if (std::getenv("PLAY_BENCH_FRAMES"))
                for (size_t i = 0; i < total.size(); ++i)
                    if (total[i] > 2.0 * f.medianMs)
                        std::printf("      frame %zu: %.2f ms\n", i, total[i]);
            std::fflush(stdout);

            plat::inject::MouseButton(0, false);
            plat::inject::MouseButton(1, false);
            AppState = AppStateId::DestroyLevel;
            loop.Run(4);
        }
    }
    std::printf("columns: ms; world = the world update's median ms a frame; allocs = heap allocations a play frame "
                "(mean), steady = their median, allocmax = the most in one frame (cells entering the view); "
                "replay = the recorded draws replayed through plain OpenGL; ratio = game frame / replay\n");
    std::printf("load average at the end %.1f\n", LoadAverage());
    AppState = AppStateId::Quit;
    loop.Run(2);
    plat::SetClockSource(nullptr);
    return ShutdownGame();
}
