/*
 * Loads one texture into a slot, replacing any earlier one and falling back to the error texture,
 * and binds it to stage 0.
 */
#include "engine/TextureSlot.h"

#include "app/LogFile.h"
#include "engine/Graphics.h"
#include "platform/gfx/TextureFile.h"

namespace {

const char* const ErrorTexturePath = "DATA/sistem/Erorr_Texture.dds";
const char* const ErrorTextureName = "Erorr_Texture.dds";

} // namespace

int TextureSlot::Load(const char* path)
{
    // A slot loaded twice would otherwise lose its first texture.
    Release();
    // One counter serves all slots and failed loads take a number too; the first load gets 1, so a
    // new slot's 0 matches none.
    static unsigned loads = 0;
    serial = ++loads;
    if (gfx::CreateTextureFromFile(Device, path ? path : "", &texture) == gfx::Ok) {
        LogFile::Write("Ok Load Texture", path);
        return 1;
    }
    texture = nullptr;
    LogFile::WriteError("Error load texture", path);
    LogFile::Write("Load default texture", ErrorTextureName);
    if (gfx::CreateTextureFromFile(Device, ErrorTexturePath, &texture) != gfx::Ok) {
        texture = nullptr;
        LogFile::WriteError("Error load texture", ErrorTextureName);
    }
    return 0;
}

// Nulling the pointer lets this be called again; the serial stays as it was.
int TextureSlot::Release()
{
    if (texture) {
        texture->Release();
        texture = nullptr;
    }
    return 0;
}

int TextureSlot::Set()
{
    if (Device)
        Device->SetTexture(0, texture);
    return 0;
}
