#pragma once
// The holder of one texture: loaded from an image file, bound to stage 0 before drawing,
// released by its owner. A file that cannot be loaded shows the error texture instead.
#include "platform/gfx/Device.h"

class TextureSlot {
public:
    TextureSlot() = default;
    TextureSlot(const TextureSlot&) = delete;
    TextureSlot& operator=(const TextureSlot&) = delete;

    // 1 when the file loaded; 0 when the error texture was taken instead, or nothing loaded.
    int Load(const char* path);
    int Release();
    // An empty slot unbinds stage 0.
    int Set();

    gfx::Texture* Texture() const { return texture; }
    // Different after every load, whatever texture the load gave: a texture freed and another
    // made at the same address are told apart.
    unsigned Serial() const { return serial; }

private:
    gfx::Texture* texture = nullptr;
    unsigned serial = 0;
};
