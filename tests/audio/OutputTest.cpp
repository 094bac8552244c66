// The device on a real SDL output: what SDL's disk driver captures is what a listener hears.
// And the streaming thread's helpers.
#include "harness/ScopedEnv.h"
#include "harness/SoundFixtures.h"
#include "harness/TempWorkDir.h"
#include "platform/audio/SoundDevice.h"
#include "platform/audio/Thread.h"

#include <gtest/gtest.h>

#include <pthread.h>
#include <sched.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <string>
#include <thread>

namespace {

// Waits for the output's own thread to have mixed frames; the output runs in real time, so
// only progress is awaited, never a duration measured.
bool WaitForFrames(const audio::Device& device, uint64_t frames)
{
    for (int i = 0; i < 3000 && device.FramesMixed() < frames; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return device.FramesMixed() >= frames;
}

} // namespace

TEST(Output, TheDiskDriverCapturesTheMix)
{
    harness::TempWorkDir dir;
    const std::string capture = dir.PathOf("out.raw");
    harness::ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    harness::ScopedEnv file("SDL_DISKAUDIOFILE", capture);

    auto device = audio::Device::Create();
    ASSERT_TRUE(device);
    EXPECT_TRUE(device->HasOutput());

    // One second of a 1 kHz tone, mono, at -6 dB and panned a little right.
    std::vector<int16_t> tone = harness::SineTone(44100, 1, 44100, 1000.0, 0.5);
    audio::BufferDesc desc;
    desc.format = {audio::kFormatPcm, 1, 44100, 88200, 2, 16, 0};
    desc.bytes = static_cast<uint32_t>(tone.size() * 2);
    auto buffer = device->CreateBuffer(desc);
    ASSERT_TRUE(buffer);
    void* p1 = nullptr;
    void* p2 = nullptr;
    uint32_t n1 = 0, n2 = 0;
    ASSERT_EQ(buffer->Lock(0, desc.bytes, &p1, &n1, &p2, &n2), audio::Ok);
    std::memcpy(p1, tone.data(), n1);
    buffer->Unlock(p1, n1, p2, n2);
    buffer->SetVolume(-600);
    buffer->SetPan(600);

    uint64_t start = device->FramesMixed();
    buffer->Play(false);
    ASSERT_TRUE(WaitForFrames(*device, start + 44100 + 4096));
    EXPECT_EQ(buffer->Status(), 0u);
    device.reset(); // closes the file

    std::string bytes;
    ASSERT_TRUE(dir.Read("out.raw", bytes));
    std::vector<int16_t> out = harness::PcmSamples(bytes);
    ASSERT_GT(out.size() / 2, 44100u);
    // Where the tone begins: the first sample that is not silence.
    size_t onset = 0;
    while (onset * 2 < out.size() && out[onset * 2] == 0 && out[onset * 2 + 1] == 0)
        ++onset;
    ASSERT_LT(onset + 44100, out.size() / 2);
    double gain = std::pow(10.0, -600 / 2000.0);
    double left = harness::ToneAmplitude(out, onset + 1000, 40000, 0, 1000.0);
    double right = harness::ToneAmplitude(out, onset + 1000, 40000, 1, 1000.0);
    EXPECT_NEAR(right, 0.5 * 32767 * gain, 50.0);
    EXPECT_NEAR(left, 0.5 * 32767 * gain * std::pow(10.0, -600 / 2000.0), 50.0);
    // Nothing but the tone: no energy an octave away, and silence after its end.
    EXPECT_LT(harness::ToneAmplitude(out, onset + 1000, 40000, 1, 2000.0), 20.0);
    size_t after = onset + 44100 + 10;
    for (size_t i = after; i < after + 2000 && i * 2 + 1 < out.size(); ++i)
        ASSERT_EQ(out[i * 2 + 1], 0) << i;
}

TEST(Output, NoOutputDeviceMeansNoDevice)
{
    harness::ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    EXPECT_EQ(audio::Device::Create(), nullptr);
    // A manual device still works: it needs no output.
    EXPECT_TRUE(audio::Device::CreateManual());
}

TEST(Thread, TimeCriticalIsARequest)
{
    std::atomic<int> policy{-1};
    std::atomic<bool> granted{false};
    std::thread worker([&] {
        granted = audio::SetCurrentThreadPriority(audio::ThreadPriority::TimeCritical);
        sched_param param{};
        int p = 0;
        pthread_getschedparam(pthread_self(), &p, &param);
        policy = p;
    });
    worker.join();
    // Granted, it runs round-robin; refused, it stays an ordinary thread.
    EXPECT_EQ(policy.load(), granted ? SCHED_RR : SCHED_OTHER);
}

TEST(Thread, AWorkerEndsWhenAsked)
{
    audio::WorkerThread worker;
    std::atomic<int> passes{0};
    ASSERT_TRUE(worker.Start([&] {
        do {
            ++passes;
        } while (!worker.WaitForStop(50));
    }));
    EXPECT_TRUE(worker.Running());
    EXPECT_FALSE(worker.Start([] {}));
    while (passes.load() < 2)
        std::this_thread::yield();
    worker.Stop();
    EXPECT_FALSE(worker.Running());
    int after = passes.load();
    EXPECT_GE(after, 2);
    // A second start after a stop runs again.
    ASSERT_TRUE(worker.Start([&] { ++passes; }));
    worker.Stop();
    EXPECT_EQ(passes.load(), after + 1);
}
