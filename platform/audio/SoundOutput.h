#pragma once
// The system's audio output, which pulls the mix from its own thread.
#include <cstdint>
#include <memory>
#include <string>

namespace audio {

struct Mixer;

class SoundOutput {
public:
    // Null when no output can be opened; why goes to error.
    static std::unique_ptr<SoundOutput> Open(std::shared_ptr<Mixer> mixer, std::string& error);
    ~SoundOutput();

private:
    SoundOutput() = default;
    std::shared_ptr<Mixer> mixer_;
    uint32_t device_ = 0;
};

} // namespace audio
