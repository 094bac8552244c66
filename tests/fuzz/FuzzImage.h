#pragma once
// One picture through the decoder and every level it gave back to RGBA; an accepted picture
// must be whole, so that the device can upload it as it is.
#include "platform/image/Image.h"

#include <cstdlib>

inline int FuzzOneImage(const uint8_t* data, size_t size)
{
    image::Image img;
    if (!image::DecodeImage(data, size, img))
        return 0;
    if (img.levels.empty() || img.levels[0].width != img.width || img.levels[0].height != img.height)
        std::abort();
    for (size_t i = 0; i < img.levels.size(); ++i) {
        const image::MipLevel& level = img.levels[i];
        if (image::ToRgba8(img, i).size() != size_t{level.width} * level.height * 4)
            std::abort();
    }
    return 0;
}
