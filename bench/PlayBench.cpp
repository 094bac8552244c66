// A scripted fly-through of every level of the generated data set at 800 x 600 on the
// software renderer, a fixed number of frames per level at 20 ms steps of a stepping clock.
// First a menu stretch: the process's processor time a frame on the main page and on the
// player page, and the memory the process holds there. Then per level, in two stretches (its
// start and its boss), it prints: the level build, the median and worst frame (each frame ends
// with glFinish, so the drawing is really done), the world update per frame and its share of
// the frame, the draw calls and triangles per frame, the heap allocations per play frame
// (counted by this program's allocation hook) with every effect pool kept busy the way the
// bee and the enemies will (shots, particle effects, debris, bonuses, blob shadows), and the
// ratio of the game's frame to the raw OpenGL cost of the same draws, clears and uploads,
// recorded in the device and replayed through plain OpenGL. Beside each stretch: the process's
// processor time a frame (median), the pixels shaded a frame in screens' worth (an occlusion
// query), and the limit: the same number of triangles and of shaded pixels drawn in two draws
// with one textured, trilinear-filtered program, and the game's frame over that limit.
// The bee fires too: both buttons held through the window's messages, weapon 4 on cartridges
// that never run out, a repair droid at work now and then. The pools' peaks are printed. The
// first start's help is closed as a player closes it, with a click on its OK.
// The last line sums the run up for a script:
//   summary: play_cpu_ms=M screens_shaded=P limit_ratio=R first_build_ms=B menu_cpu_ms=C menu_rss_mb=S
// M, P and R the medians over all stretches, B the first level build, C the dearer of the two
// menu pages, S the memory held in the menu.
//
//   play_bench [frames per level] [first level] [last level]      defaults 750 1 10
//
// Mesa's shader cache is switched off unless MESA_SHADER_CACHE_DISABLE is already set, so
// every first use of a render state pays its compile as on a first run. With
// PLAY_BENCH_CAPTURE set to a folder, the first and the tenth frame of every stretch and a
// frame of each menu page are written there as raw RGBA (800 x 600, top row first) for a
// comparison of renderers. With
// PLAY_BENCH_WHOLE_GROUND set, the shadow ground is drawn over the whole screen, for the cost
// of the limit to be seen. With PLAY_BENCH_DRAWS set, one frame of each stretch is replayed
// with each draw's pixels counted, and the ten draws that shade most are printed.
#include "app/AppState.h"
#include "app/Timer.h"
#include "app/WinMain.h"
#include "engine/Graphics.h"
#include "harness/TempWorkDir.h"
#include "harness/WindowedOptions.h"
#include "platform/system/Clock.h"
#include "platform/window/Window.h"
#include "screens/Hut.h"
#include "screens/Menu.h"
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
#include "world/effects/ShadowPlane.h"
#include "world/effects/ShadowSprites.h"
#include "world/effects/ShotSystem.h"
#include "world/objects/EnemyObject.h"
#include "platform/gfx/Device.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <execinfo.h>
#include <new>
#include <cstring>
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
    double screens = 0, limitCpuMs = 0, limitScreens = 0, limitRatio = 0;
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

const char* FormatName(gfx::Format f)
{
    switch (f) {
    case gfx::Format::A8R8G8B8: return "A8R8G8B8";
    case gfx::Format::X8R8G8B8: return "X8R8G8B8";
    case gfx::Format::R5G6B5: return "R5G6B5";
    case gfx::Format::X1R5G5B5: return "X1R5G5B5";
    case gfx::Format::A1R5G5B5: return "A1R5G5B5";
    case gfx::Format::A4R4G4B4: return "A4R4G4B4";
    case gfx::Format::Dxt1: return "DXT1";
    case gfx::Format::Dxt3: return "DXT3";
    case gfx::Format::Dxt5: return "DXT5";
    default: return "?";
    }
}

// The recorded frame once more, each draw's pixels counted: the draws that shade the most,
// for finding where a frame's pixels go.
void PrintDearestDraws()
{
    std::vector<gfx::Device::DrawShading> shading;
    Device->ReplayRecordedDraws(&shading);
    std::sort(shading.begin(), shading.end(), [](const auto& a, const auto& b) { return a.pixels > b.pixels; });
    std::printf("      the draws of one frame that shade most (of %zu):\n", shading.size());
    for (size_t i = 0; i < std::min<size_t>(shading.size(), 10); ++i) {
        const auto& s = shading[i];
        char texture[48] = "untextured";
        if (s.textureWidth > 0)
            std::snprintf(texture, sizeof texture, "%dx%d %s", s.textureWidth, s.textureHeight,
                          FormatName(s.textureFormat));
        std::printf("        draw %3zu into %s %dx%d, texture %s, %s, %s%s, %u vertices: %.3f screens\n", s.draw,
                    s.toBackBuffer ? "the back buffer" : "a texture", s.targetWidth, s.targetHeight, texture,
                    s.blend ? "blended" : "opaque", s.depthTest ? "depth-tested" : "no depth test",
                    s.scissor ? ", scissored" : "", s.vertices, static_cast<double>(s.pixels) / (800.0 * 600.0));
    }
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


// The memory the process holds (resident), in MB.
double ResidentMb()
{
    double kb = 0;
    if (FILE* f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, f))
            if (std::strncmp(line, "VmRSS:", 6) == 0)
                kb = std::atof(line + 6);
        std::fclose(f);
    }
    return kb / 1024.0;
}

// The processor time of each of frames menu frames, median.
double MenuCpuMs(Stepper& loop, int frames)
{
    std::vector<double> cpu;
    for (int i = 0; i < frames; ++i) {
        double c0 = ProcessCpuMs();
        loop.Run(1);
        cpu.push_back(ProcessCpuMs() - c0);
    }
    return Median(cpu);
}

// The pointer of the heads-up display onto the middle of widget n, as the hand moves a mouse
// (a few frames' moves), then one click: the press in one frame, the release in the next.
void ClickHutWidget(Stepper& loop, int n)
{
    const UiVertex& tl = HutVertices[4 * n];
    const UiVertex& br = HutVertices[4 * n + 3];
    const float vx = (tl.x + br.x) / 2 / ScreenScaleX, vy = (tl.y + br.y) / 2 / ScreenScaleY;
    for (int step = 0; step < 10; ++step) {
        const float s = ScreenScaleX;
        const int dx = static_cast<int>(std::lround((vx * s - static_cast<float>(HutPanel.Cursor().hitX)) / s));
        const int dy = static_cast<int>(std::lround((vy * ScreenScaleY - static_cast<float>(HutPanel.Cursor().hitY)) / s));
        if (step > 0 && dx == 0 && dy == 0)
            break;
        plat::inject::MouseMove(std::clamp(dx, -250, 250), -std::clamp(dy, -200, 200));
        loop.Run(1);
    }
    plat::inject::MouseButton(0, false);
    plat::inject::MouseButton(0, true);
    loop.Run(1);
    plat::inject::MouseButton(0, false);
    loop.Run(1);
}

void CaptureFrame(const std::string& name)
{
    const char* dir = std::getenv("PLAY_BENCH_CAPTURE");
    if (!dir)
        return;
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    if (!Device->ReadFrame(rgba, w, h))
        return;
    std::string path = std::string(dir) + "/" + name + ".rgba";
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(rgba.data(), 1, rgba.size(), f);
        std::fclose(f);
    }
}

// The limit of a frame on this renderer: its triangles and its shaded pixels in two draws of
// one textured, trilinear-filtered program, opaque, without depth: layers of the screen, each
// a grid of triangles over the same part of it, so the pixels are spread as evenly as the
// triangles. Its processor time a frame (median) and the screens it shaded.
struct Limit {
    double cpuMs = 0, screens = 0;
};

Limit MeasureLimit(double triangles, double screens, int frames)
{
    Limit limit;
    const gfx::PresentParameters& params = Device->Parameters();
    const double screen = double(params.backBufferWidth) * params.backBufferHeight;
    const int layers = std::max(1, static_cast<int>(std::ceil(screens)));
    const float share = static_cast<float>(std::max(screens, 0.01) / layers); // of the screen's height, per layer
    const int cells = std::max(1, static_cast<int>(triangles / (2.0 * layers)));
    const int rows = std::max(1, static_cast<int>(std::lround(std::sqrt(cells * 0.75))));
    const int cols = std::max(1, cells / rows);
    struct Vertex {
        float x, y, z, u, v;
    };
    const float texelsAcross = static_cast<float>(params.backBufferWidth) / 256.0f;
    const float texelsDown = static_cast<float>(params.backBufferHeight) / 256.0f;
    std::vector<Vertex> vertices;
    vertices.reserve(size_t(layers) * rows * cols * 6);
    for (int l = 0; l < layers; ++l)
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                float x0 = -1 + 2.0f * c / cols, x1 = -1 + 2.0f * (c + 1) / cols;
                float y0 = 1 - 2 * share * r / rows, y1 = 1 - 2 * share * (r + 1) / rows;
                // Nine tenths of a texel a pixel, as the game's textures mostly lie: the
                // trilinear filter then reads the first level only.
                auto at = [&](float x, float y) {
                    return Vertex{x, y, 0.5f, (x + 1) * 0.45f * texelsAcross, (1 - y) * 0.45f * texelsDown};
                };
                // Clockwise on screen, as the game's front faces.
                vertices.insert(vertices.end(), {at(x0, y0), at(x1, y0), at(x0, y1), at(x0, y1), at(x1, y0), at(x1, y1)});
            }
    gfx::VertexBuffer* vb = nullptr;
    gfx::Texture* texture = nullptr;
    const auto bytes = static_cast<uint32_t>(vertices.size() * sizeof(Vertex));
    if (Device->CreateVertexBuffer(bytes, gfx::UsageWriteOnly, gfx::FvfTexturedVertex, gfx::Pool::Managed, &vb) !=
            gfx::Ok ||
        Device->CreateTexture(256, 256, 0, gfx::UsageNone, gfx::Format::A8R8G8B8, gfx::Pool::Managed, &texture) !=
            gfx::Ok)
        return limit;
    void* data = nullptr;
    vb->Lock(0, 0, &data, 0);
    std::memcpy(data, vertices.data(), bytes);
    vb->Unlock();
    gfx::LockedRect rect;
    texture->LockRect(0, rect, 0);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            static_cast<uint32_t*>(rect.bits)[y * rect.pitch / 4 + x] =
                0xFF000000u | uint32_t((x * 7) & 0xFF) << 16 | uint32_t((y * 5) & 0xFF) << 8 | uint32_t((x ^ y) & 0xFF);
    texture->UnlockRect(0);
    texture->GenerateMipChain();

    using gfx::RenderState;
    const RenderState states[] = {RenderState::Lighting, RenderState::ZEnable, RenderState::ZWriteEnable,
                                  RenderState::AlphaBlendEnable, RenderState::AlphaTestEnable, RenderState::CullMode};
    const uint32_t values[] = {0, 0, 0, 0, 0, gfx::CullCounterClockwise};
    uint32_t saved[6];
    for (int i = 0; i < 6; ++i) {
        saved[i] = Device->GetRenderState(states[i]);
        Device->SetRenderState(states[i], values[i]);
    }
    const gfx::StageState filters[] = {gfx::StageState::MinFilter, gfx::StageState::MagFilter, gfx::StageState::MipFilter};
    uint32_t savedFilters[3];
    for (int i = 0; i < 3; ++i) {
        savedFilters[i] = Device->GetTextureStageState(0, filters[i]);
        Device->SetTextureStageState(0, filters[i], gfx::FilterLinear);
    }
    mathx::Matrix savedTransforms[3];
    const gfx::TransformType transforms[] = {gfx::TransformType::World, gfx::TransformType::View,
                                             gfx::TransformType::Projection};
    for (int i = 0; i < 3; ++i) {
        Device->GetTransform(transforms[i], savedTransforms[i]);
        Device->SetTransform(transforms[i], mathx::Identity());
    }
    const uint32_t total = static_cast<uint32_t>(vertices.size() / 3), first = total / 2;
    auto frame = [&]() {
        Device->Clear(gfx::ClearTarget | gfx::ClearZBuffer, 0xFF000000, 1.0f, 0);
        Device->BeginScene();
        Device->SetTexture(0, texture);
        Device->SetVertexFormat(gfx::FvfTexturedVertex);
        Device->SetStreamSource(0, vb, sizeof(Vertex));
        Device->DrawPrimitive(gfx::PrimitiveType::TriangleList, 0, first);
        Device->DrawPrimitive(gfx::PrimitiveType::TriangleList, first * 3, total - first);
        Device->EndScene();
        Device->Present();
        Device->FinishGl();
    };
    for (int i = 0; i < 3; ++i)
        frame(); // its program and the renderer's code built
    Device->StartShadedPixelCount();
    frame();
    limit.screens = static_cast<double>(Device->ShadedPixels()) / screen;
    std::vector<double> cpu;
    for (int i = 0; i < frames; ++i) {
        double c0 = ProcessCpuMs();
        frame();
        cpu.push_back(ProcessCpuMs() - c0);
    }
    limit.cpuMs = Median(cpu);

    Device->SetTexture(0, nullptr);
    Device->SetStreamSource(0, nullptr, 0);
    for (int i = 0; i < 6; ++i)
        Device->SetRenderState(states[i], saved[i]);
    for (int i = 0; i < 3; ++i)
        Device->SetTextureStageState(0, filters[i], savedFilters[i]);
    for (int i = 0; i < 3; ++i)
        Device->SetTransform(transforms[i], savedTransforms[i]);
    texture->Release();
    vb->Release();
    return limit;
}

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
    // With PLAY_BENCH_WHOLE_GROUND set, the shadow ground's passes cover the whole screen.
    ShadowPlane::limitGround = std::getenv("PLAY_BENCH_WHOLE_GROUND") == nullptr;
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
    // The menu as a player meets it: the main page, then the player page that Play opens for a
    // player who has played.
    loop.Run(25);
    const double menuMainMs = MenuCpuMs(loop, 150);
    const double mainRss = ResidentMb();
    CaptureFrame("menu_main"); // after the memory is read: the capture's own buffers are not the menu's
    MenuPage = MenuPagePlayer;
    loop.Run(25);
    const double menuPlayerMs = MenuCpuMs(loop, 150);
    const double playerRss = ResidentMb();
    const double menuRss = std::max(mainRss, playerRss);
    CaptureFrame("menu_player");
    MenuPage = MenuPageMain;
    loop.Run(2);
    std::printf("menu: process cpu a frame: main page %.2f ms, player page %.2f ms; resident memory %.1f MB "
                "(main page %.1f, player page %.1f)\n",
                menuMainMs, menuPlayerMs, menuRss, mainRss, playerRss);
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
            // The first start's help waits for its OK, as a player gives it.
            if (OverlayState == OverlaySmallHelp) {
                ClickHutWidget(loop, HutOk);
                if (OverlayState != OverlayPlay)
                    std::printf("      the help did not close\n");
            }
            WorkingPlayerState.selectedWeapon = 4;
            plat::inject::MouseButton(0, true);
            plat::inject::MouseButton(1, true);
            loop.Run(3);

            std::vector<double> total, world, cpu, ratios, replays, steady, screens;
            uint64_t allocationSum = 0;
            PoolPeaks peaks;
            int bossFrames = 0;
            auto counters0 = Device->DrawCounters();
            for (int i = 0; i < stretchFrames; ++i) {
                bool record = i % 10 == 5;
                if (record)
                    Device->RecordDraws(true);
                bool count = i % 10 == 3;
                if (count)
                    Device->StartShadedPixelCount();
                uint64_t before = Allocations;
                CountingAllocations = true;
                FrameTimes t = PlayFrame(clock, i);
                CountingAllocations = false;
                if (count)
                    screens.push_back(static_cast<double>(Device->ShadedPixels()) / (800.0 * 600.0));
                if (i == 0 || i == 10)
                    CaptureFrame("level" + std::to_string(level) + "_at" + std::to_string(stretch.startCell) +
                                 "_frame" + std::to_string(i));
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
                    if (i == 5 && std::getenv("PLAY_BENCH_DRAWS"))
                        PrintDearestDraws();
                }
                // The renderer counts pixels with code of its own (built the first time a
                // count runs): the counted frames are not timed.
                if (!count) {
                    total.push_back(t.total);
                    world.push_back(t.world);
                    cpu.push_back(t.cpu);
                }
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
            f.worstFrame = static_cast<int>(worst - total.begin()); // of the timed frames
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
            f.screens = Median(screens);
            Limit limit = MeasureLimit(f.triangles, f.screens, 30);
            f.limitCpuMs = limit.cpuMs;
            f.limitScreens = limit.screens;
            f.limitRatio = limit.cpuMs > 0 ? f.cpuMedianMs / limit.cpuMs : 0;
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
            std::printf("      shaded %.2f screens a frame; the limit (%.0f triangles, %.2f screens, two draws) %.2f ms "
                        "cpu a frame; game/limit %.3f\n",
                        f.screens, f.triangles, f.limitScreens, f.limitCpuMs, f.limitRatio);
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
    std::vector<double> cpus, shaded, limits;
    for (const LevelFigures& f : all) {
        cpus.push_back(f.cpuMedianMs);
        shaded.push_back(f.screens);
        limits.push_back(f.limitRatio);
    }
    std::printf("summary: play_cpu_ms=%.2f screens_shaded=%.2f limit_ratio=%.3f first_build_ms=%.1f menu_cpu_ms=%.2f "
                "menu_rss_mb=%.1f\n",
                Median(cpus), Median(shaded), Median(limits), all.empty() ? 0.0 : all.front().buildMs,
                std::max(menuMainMs, menuPlayerMs), menuRss);
    std::fflush(stdout);
    AppState = AppStateId::Quit;
    loop.Run(2);
    plat::SetClockSource(nullptr);
    return ShutdownGame();
}
