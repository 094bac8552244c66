#include "platform/audio/SoundOutput.h"

#include "platform/audio/Mixer.h"

#include <SDL.h>

namespace audio {

namespace {

void Callback(void* user, Uint8* stream, int len)
{
    auto* mixer = static_cast<Mixer*>(user);
    mixer->Mix(reinterpret_cast<int16_t*>(stream), static_cast<uint32_t>(len) / (kOutputChannels * 2));
}

} // namespace

std::unique_ptr<SoundOutput> SoundOutput::Open(std::shared_ptr<Mixer> mixer, std::string& error)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_AudioSpec want{};
    want.freq = static_cast<int>(kOutputRate);
    want.format = AUDIO_S16SYS;
    want.channels = static_cast<Uint8>(kOutputChannels);
    want.samples = 1024;
    want.callback = Callback;
    want.userdata = mixer.get();
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts whatever the hardware wants from our format.
    SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (id == 0) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SoundOutput> output(new SoundOutput);
    output->mixer_ = std::move(mixer);
    output->device_ = id;
    SDL_PauseAudioDevice(id, 0);
    return output;
}

SoundOutput::~SoundOutput()
{
    // Closing waits for a callback under way, so the mixer is not touched afterwards.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace audio
