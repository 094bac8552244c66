// Replays a fuzz target's seed corpus (and a few derived inputs) without libFuzzer,
// so that the gcc presets, sanitizers included, run every target over its seeds.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

void RunOne(const std::vector<uint8_t>& bytes)
{
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    // Every prefix at a few cut points: truncated files are the commonest damage.
    for (size_t cut : {size_t{0}, size_t{1}, bytes.size() / 3, bytes.size() / 2, bytes.size() - (bytes.empty() ? 0 : 1)}) {
        if (cut < bytes.size()) {
            std::vector<uint8_t> prefix(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut));
            LLVMFuzzerTestOneInput(prefix.data(), prefix.size());
        }
    }
    // A deterministic scatter of flipped bytes.
    std::vector<uint8_t> flipped = bytes;
    uint32_t seed = 12345;
    for (int round = 0; round < 64 && !flipped.empty(); ++round) {
        seed = seed * 1103515245u + 12345u;
        flipped[(seed >> 8) % flipped.size()] ^= static_cast<uint8_t>(seed >> 24 | 1);
        LLVMFuzzerTestOneInput(flipped.data(), flipped.size());
    }
}

} // namespace

int main(int argc, char** argv)
{
    int files = 0;
    for (int i = 1; i < argc; ++i) {
        std::filesystem::path dir(argv[i]);
        if (!std::filesystem::is_directory(dir))
            continue;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            RunOne(bytes);
            ++files;
        }
    }
    RunOne({});
    std::printf("replayed %d seed file(s)\n", files);
    return 0;
}
