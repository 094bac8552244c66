// RIFF WAVE files from memory through the WAV decoder, and what it accepts through the mixer.
#include "platform/audio/SoundDevice.h"
#include "sound/WavDecoder.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    WavDecoder decoder;
    if (decoder.OpenMemory(data, size) != 0)
        return 0;
    const int frame = decoder.format.blockAlign;
    std::vector<uint8_t> piece(static_cast<size_t>(frame) * 1024);
    // The requests grow from 1 to 1001 frames, just inside the 1024 that piece holds, and the last
    // argument alternates between 0 and 1.
    for (int i = 0; i < 6; ++i)
        decoder.Read(piece.data(), frame * (1 + i * 200), i & 1);
    decoder.Rewind();

    // One device serves every input of the process, so only the first call that gets here pays for
    // creating it.
    static std::unique_ptr<audio::Device> device = audio::Device::CreateManual();
    audio::BufferDesc desc;
    desc.format = decoder.format;
    // At least one frame and at most 65536 bytes: with 4-byte frames, a total of 0 gives 4 and a
    // total of 1000000 gives 65536.
    desc.bytes = static_cast<uint32_t>(std::clamp(decoder.totalBytes, frame, 1 << 16));
    auto buffer = device->CreateBuffer(desc);
    if (!buffer)
        return 0;
    void* p1 = nullptr;
    void* p2 = nullptr;
    uint32_t n1 = 0, n2 = 0;
    if (buffer->Lock(0, desc.bytes, &p1, &n1, &p2, &n2) == audio::Ok) {
        decoder.Read(static_cast<uint8_t*>(p1), static_cast<int>(n1), 1);
        buffer->Unlock(p1, n1, p2, n2);
    }
    buffer->SetFrequency(audio::kMinFrequency + size % (audio::kMaxFrequency - audio::kMinFrequency));
    // The input's size chooses the pan, so a replay repeats it: the remainder is 0 to 20000,
    // shifted to -10000 to 10000.
    buffer->SetPan(static_cast<int32_t>(size % 20001) - 10000);
    buffer->Play(true);
    std::vector<int16_t> out(2 * 512);
    device->Mix(out.data(), 512);
    return 0;
}
