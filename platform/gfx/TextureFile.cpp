/*
 * Loads a picture file into a managed texture, copying its stored levels through LockRect and
 * having the chain generated when there is just one. The texture reaches the caller only after
 * each step has succeeded; on a later failure it is released and *out stays null.
 */
#include "platform/gfx/TextureFile.h"

#include "platform/image/Image.h"

#include <cstring>

namespace gfx {

Result CreateTextureFromFile(Device* device, std::string_view path, Texture** out, std::string* error)
{
    if (!device || !out)
        return InvalidCall;
    *out = nullptr;
    image::Image picture;
    if (!image::LoadImageFile(path, picture, error))
        return Fail;
    if (picture.levels.empty()) {
        if (error)
            *error = "no picture in the file";
        return Fail;
    }
    // The file's own chain when it has one; a single picture gets the whole chain made from it.
    uint32_t stored = static_cast<uint32_t>(picture.levels.size());
    Texture* texture = nullptr;
    // Zero levels asks for the full chain, which makes room for the generated one.
    if (device->CreateTexture(picture.width, picture.height, stored > 1 ? stored : 0, UsageNone, picture.format,
                              Pool::Managed, &texture) != Ok) {
        if (error)
            *error = "no texture of that size and format";
        return Fail;
    }
    for (uint32_t level = 0; level < stored && level < texture->LevelCount(); ++level) {
        const image::MipLevel& source = picture.levels[level];
        LockedRect locked;
        bool fits = source.width == texture->Width(level) && source.height == texture->Height(level) &&
                    texture->LockRect(level, locked, LockNone) == Ok;
        // The locked level holds exactly the bytes of a packed level of that size.
        size_t rows = picture.format == Format::Dxt1 || picture.format == Format::Dxt3 || picture.format == Format::Dxt5
                          ? (source.height + 3) / 4
                          : source.height;
        // fits comes first because the pitch means something only after a successful lock. Block
        // formats count rows of four lines: a height of 10 makes (10 + 3) / 4 = 3 rows.
        if (!fits || source.bytes.size() != static_cast<size_t>(locked.pitch) * rows) {
            texture->Release();
            if (error)
                *error = "a mip level does not match the picture's size";
            return Fail;
        }
        std::memcpy(locked.bits, source.bytes.data(), source.bytes.size());
        texture->UnlockRect(level);
    }
    // A 1 x 1 picture has no further levels, and GenerateMipChain refuses such a texture.
    if (stored == 1 && texture->LevelCount() > 1)
        texture->GenerateMipChain();
    *out = texture;
    return Ok;
}

} // namespace gfx
