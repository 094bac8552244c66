// Stand-in until the decoders are built: every picture is refused.
#include "platform/image/Image.h"

namespace image {

bool DecodeImage(const uint8_t*, size_t, Image&, std::string* error)
{
    if (error)
        *error = "pictures are not decoded yet";
    return false;
}

bool LoadImageFile(std::string_view, Image&, std::string* error)
{
    if (error)
        *error = "pictures are not decoded yet";
    return false;
}

std::vector<uint8_t> ToRgba8(const Image&, size_t) { return {}; }

} // namespace image
