/*
 * Turns a world point into the pixel it lands on and takes averages over captured frames, so a
 * test can check what is drawn at a known place. The square measurements share OverSquare, which
 * clips the square to the frame and hands a lambda the byte offset of each pixel.
 */
#include "EditorFixture.h"

#include "engine/Camera.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

bool ProjectToFrame(const mathx::Vector3& world, int width, int height, int& px, int& py)
{
    mathx::Vector3 eyeSpace = mathx::Vec3TransformCoord(world, ViewMatrix);
    // Points at depth 1 or less are refused before projection, leaving px and py unwritten.
    if (eyeSpace.z <= 1.0f)
        return false;
    mathx::Vector3 ndc = mathx::Vec3TransformCoord(eyeSpace, ProjectionMatrix);
    px = static_cast<int>((ndc.x + 1.0f) * 0.5f * static_cast<float>(width));
    // Rows run downward while ndc.y runs upward, hence the flip: ndc.y 1 gives row 0, and -1 gives
    // height, which the range check refuses.
    py = static_cast<int>((1.0f - ndc.y) * 0.5f * static_cast<float>(height));
    return px >= 0 && px < width && py >= 0 && py < height;
}

namespace {

template <class F>
double OverSquare(int width, int height, int x, int y, int r, F f)
{
    double sum = 0;
    int n = 0;
    for (int j = std::max(0, y - r); j <= std::min(height - 1, y + r); ++j)
        for (int i = std::max(0, x - r); i <= std::min(width - 1, x + r); ++i, ++n)
            sum += f(4 * (static_cast<size_t>(j) * width + i));
    // A square wholly off the frame visits no pixel and answers 0 instead of dividing by zero.
    return n ? sum / n : 0;
}

} // namespace

double Frame::Brightness(int x, int y, int r) const
{
    return OverSquare(width, height, x, y, r, [&](size_t p) { return rgba[p] + rgba[p + 1] + rgba[p + 2]; });
}

double Frame::Channel(int x, int y, int r, int channel) const
{
    return OverSquare(width, height, x, y, r, [&](size_t p) { return rgba[p + static_cast<size_t>(channel)]; });
}

double Frame::Difference(const Frame& other, int x, int y, int r) const
{
    // The offset comes from this frame's width and is used in both buffers.
    return OverSquare(width, height, x, y, r, [&](size_t p) {
        return (std::abs(rgba[p] - other.rgba[p]) + std::abs(rgba[p + 1] - other.rgba[p + 1]) +
                std::abs(rgba[p + 2] - other.rgba[p + 2])) /
               3.0;
    });
}

double Frame::Magenta() const
{
    size_t pixels = rgba.size() / 4, magenta = 0;
    for (size_t i = 0; i < pixels; ++i)
        magenta += rgba[4 * i] > 200 && rgba[4 * i + 1] < 60 && rgba[4 * i + 2] > 200;
    return pixels ? static_cast<double>(magenta) / pixels : 0;
}

void KeepFrame(harness::GameHarness& game, const std::string& name)
{
    std::string folder = std::string(ORVANEL_SOURCE_DIR) + "/build/frames";
    std::filesystem::create_directories(folder);
    game.CaptureFrame(folder + "/" + name);
}
