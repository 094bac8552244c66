// Stand-in for the drawing half of the device until it is built on OpenGL: resources hold
// their bytes, states and lights read back what was set, draws draw nothing.
#include "platform/gfx/Device.h"
#include "platform/gfx/TestHooks.h"
#include "platform/gfx/TextureFile.h"

#include <map>
#include <utility>

namespace gfx {

namespace {
// These tables sit at file scope, not inside Device, so every Device in the process shares them
// and their values outlast any one device.
std::map<uint32_t, uint32_t> g_renderStates;
std::map<std::pair<uint32_t, uint32_t>, uint32_t> g_stageStates;
std::map<uint32_t, mathx::Matrix> g_transforms;
Material g_material;
Light g_lights[MaxLights];
bool g_lightOn[MaxLights];

// Both buffer types lock through here. The pointer handed out goes straight into the vector's
// storage, so it stays good only until that vector is resized or its buffer is deleted.
template <class Buffer>
Result LockBytes(std::vector<uint8_t>& data, uint32_t offset, uint32_t size, void** out)
{
    // An offset equal to the size passes: with 64 bytes, offset 64 gives the end pointer, while 65
    // is refused and leaves *out as it was.
    if (!out || offset > data.size())
        return InvalidCall;
    *out = data.data() + offset;
    (void)size;
    return Ok;
}
} // namespace

Result VertexBuffer::Lock(uint32_t offset, uint32_t size, void** data, uint32_t) { return LockBytes<VertexBuffer>(data_, offset, size, data); }
// Lock hands out the storage itself, so what the caller wrote is already in place and there is
// nothing to copy back.
Result VertexBuffer::Unlock() { return Ok; }
// Deletes at once without looking at a count, so the first Release ends the buffer and every
// pointer from Lock with it.
void VertexBuffer::Release() { delete this; }
Result IndexBuffer::Lock(uint32_t offset, uint32_t size, void** data, uint32_t) { return LockBytes<IndexBuffer>(data_, offset, size, data); }
Result IndexBuffer::Unlock() { return Ok; }
void IndexBuffer::Release() { delete this; }

void Texture::Release() { delete this; }
// Each level halves the size, and the floor of 1 keeps the narrow side alive: a width of 8 gives 2
// at level 2, and at level 4, where the shift yields 0, it gives 1. The level must stay below 32
// for the shift to be defined.
uint32_t Texture::Width(uint32_t level) const { return std::max<uint32_t>(1, width_ >> level); }
uint32_t Texture::Height(uint32_t level) const { return std::max<uint32_t>(1, height_ >> level); }
// CreateTexture gives a texture its measurements but no pixel storage, so there is no address to
// return and the rectangle is left untouched.
Result Texture::LockRect(uint32_t, LockedRect&, uint32_t) { return InvalidCall; }
Result Texture::UnlockRect(uint32_t) { return Ok; }
void Surface::Release() { delete this; }

// The caller owns the new buffer and ends it with Release. On a null out nothing is allocated.
Result Device::CreateVertexBuffer(uint32_t bytes, uint32_t usage, uint32_t fvf, Pool pool, VertexBuffer** out)
{
    if (!out)
        return InvalidCall;
    auto* b = new VertexBuffer();
    b->device_ = this;
    // resize fills with zeros, so a buffer locked before its first write reads as zero. A size of
    // 0 is accepted and leaves an empty vector.
    b->data_.resize(bytes);
    b->size_ = bytes;
    b->fvf_ = fvf;
    b->usage_ = usage;
    b->pool_ = pool;
    *out = b;
    return Ok;
}

Result Device::CreateIndexBuffer(uint32_t bytes, uint32_t usage, Pool pool, IndexBuffer** out)
{
    if (!out)
        return InvalidCall;
    auto* b = new IndexBuffer();
    b->device_ = this;
    b->data_.resize(bytes);
    b->size_ = bytes;
    b->usage_ = usage;
    b->pool_ = pool;
    *out = b;
    return Ok;
}

Result Device::CreateTexture(uint32_t width, uint32_t height, uint32_t levels, uint32_t usage, gfx::Format format,
                             Pool pool, Texture** out)
{
    if (!out || width == 0 || height == 0)
        return InvalidCall;
    auto* t = new Texture();
    t->device_ = this;
    t->width_ = width;
    t->height_ = height;
    // A level count of 0 is stored as 1, not as the length of a full mip chain.
    t->levels_ = levels ? levels : 1;
    t->usage_ = usage;
    t->format_ = format;
    t->pool_ = pool;
    *out = t;
    return Ok;
}

// Each call allocates a fresh Surface, so two calls give two different pointers and the caller
// must Release both.
Result Device::GetRenderTarget(Surface** out)
{
    *out = new Surface();
    return Ok;
}
Result Device::GetDepthStencilSurface(Surface** out)
{
    *out = new Surface();
    (*out)->depth_ = true;
    return Ok;
}
// The surface keeps a plain pointer and takes no reference, so it does not keep the texture alive.
// The level is ignored.
Result Device::GetSurfaceLevel(Texture* texture, uint32_t, Surface** out)
{
    *out = new Surface();
    (*out)->texture_ = texture;
    return Ok;
}
Result Device::SetRenderTarget(Surface*, Surface*) { return Ok; }

Result Device::SetRenderState(RenderState state, uint32_t value)
{
    g_renderStates[static_cast<uint32_t>(state)] = value;
    return Ok;
}
uint32_t Device::GetRenderState(RenderState state) const
{
    auto it = g_renderStates.find(static_cast<uint32_t>(state));
    // A state that was never set reads as 0, not as a device default. Using find keeps the read
    // from adding an entry.
    return it == g_renderStates.end() ? 0 : it->second;
}
Result Device::SetTextureStageState(uint32_t stage, StageState state, uint32_t value)
{
    g_stageStates[{stage, static_cast<uint32_t>(state)}] = value;
    return Ok;
}
uint32_t Device::GetTextureStageState(uint32_t stage, StageState state) const
{
    auto it = g_stageStates.find({stage, static_cast<uint32_t>(state)});
    return it == g_stageStates.end() ? 0 : it->second;
}
Result Device::SetTexture(uint32_t, Texture*) { return Ok; }
Result Device::SetTransform(TransformType type, const mathx::Matrix& matrix)
{
    g_transforms[static_cast<uint32_t>(type)] = matrix;
    return Ok;
}
Result Device::GetTransform(TransformType type, mathx::Matrix& matrix) const
{
    // The map is a global, so this const method may use operator[]; reading a transform that was
    // never set inserts a value-initialised matrix and returns that.
    matrix = g_transforms[static_cast<uint32_t>(type)];
    return Ok;
}
Result Device::SetMaterial(const Material& material)
{
    g_material = material;
    return Ok;
}
Result Device::GetMaterial(Material& material) const
{
    material = g_material;
    return Ok;
}
Result Device::SetLight(uint32_t index, const Light& light)
{
    // The index goes straight into a fixed array, so it is checked first; a refused call changes
    // nothing.
    if (index >= MaxLights)
        return InvalidCall;
    g_lights[index] = light;
    return Ok;
}
Result Device::GetLight(uint32_t index, Light& light) const
{
    if (index >= MaxLights)
        return InvalidCall;
    light = g_lights[index];
    return Ok;
}
Result Device::LightEnable(uint32_t index, bool enable)
{
    if (index >= MaxLights)
        return InvalidCall;
    g_lightOn[index] = enable;
    return Ok;
}
// The range test comes first and short-circuits, so an index past the end reads as off without
// touching the array.
bool Device::GetLightEnable(uint32_t index) const { return index < MaxLights && g_lightOn[index]; }

Result Device::SetVertexFormat(uint32_t) { return Ok; }
Result Device::SetStreamSource(uint32_t, VertexBuffer*, uint32_t) { return Ok; }
Result Device::SetIndices(IndexBuffer*, uint32_t) { return Ok; }
Result Device::DrawPrimitive(PrimitiveType, uint32_t, uint32_t) { return Ok; }
Result Device::DrawIndexedPrimitive(PrimitiveType, uint32_t, uint32_t, uint32_t, uint32_t) { return Ok; }

// Every call fails and leaves the texture pointer unwritten, so callers must test the result
// before using it. The error text is optional.
Result CreateTextureFromFile(Device*, std::string_view, Texture**, std::string* error)
{
    if (error)
        *error = "textures are not read yet";
    return Fail;
}

namespace test {
void FailNextResets(int) {}
void FailNextDeviceCreation() {}
} // namespace test

} // namespace gfx
