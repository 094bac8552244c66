// The states the game sets. They stay as set until set again; each setter only notes
// what a draw must bring up to date.
#include "platform/gfx/DeviceCore.h"

namespace gfx {

// Each slot holds one reference to the resource bound in it. The new resource gains its reference
// before the old one gives its up, and the slot is written last. Binding the same pointer again
// leaves the counts alone, and null is allowed on either side, so a null next simply unbinds.
template <class Resource>
void Device::Rebind(Resource*& slot, Resource* next)
{
    if (slot == next)
        return;
    if (next)
        ++next->refs_;
    if (slot)
        slot->Release();
    slot = next;
}

Result Device::SetRenderState(RenderState state, uint32_t value)
{
    auto& c = *core_;
    uint32_t index = static_cast<uint32_t>(state);
    // The cast to unsigned turns a negative enum value into a large index, so this one test guards
    // both ends of the array.
    if (index >= detail::RenderStateCount)
        return InvalidCall;
    // An unchanged value leaves before the switch, so setting a state redundantly marks nothing
    // for the next draw.
    if (c.states.render[index] == value)
        return Ok;
    c.states.render[index] = value;
    // States are sorted by what they feed: raster state, the choice of program, or a uniform
    // group. One that falls to the default is stored and can be read back, but marks nothing.
    switch (state) {
    case RenderState::ZEnable:
    case RenderState::ZWriteEnable:
    case RenderState::SrcBlend:
    case RenderState::DestBlend:
    case RenderState::CullMode:
    case RenderState::ZFunc:
    case RenderState::AlphaBlendEnable: c.rasterDirty = true; break;
    case RenderState::AlphaTestEnable:
    case RenderState::AlphaFunc:
    case RenderState::SpecularEnable:
    case RenderState::Lighting:
    case RenderState::ColorVertex: c.keyDirty = true; break;
    // The reference value is a uniform, so a new one only moves its group's version on, while
    // AlphaFunc above is part of the program key and can call for another program.
    case RenderState::AlphaRef: ++c.versions[detail::GroupAlphaRef]; break;
    // The ambient colour shares its version with the material, so either change makes the same
    // group stale.
    case RenderState::Ambient: ++c.versions[detail::GroupMaterial]; break;
    default: break;
    }
    return Ok;
}

uint32_t Device::GetRenderState(RenderState state) const
{
    uint32_t index = static_cast<uint32_t>(state);
    return index < detail::RenderStateCount ? core_->states.render[index] : 0;
}

Result Device::SetTextureStageState(uint32_t stage, StageState state, uint32_t value)
{
    auto& c = *core_;
    uint32_t index = static_cast<uint32_t>(state);
    if (stage >= detail::StageCount || index >= detail::StageStateCount)
        return InvalidCall;
    if (c.states.stage[stage][index] == value)
        return Ok;
    c.states.stage[stage][index] = value;
    if (stage != 0)
        return Ok; // one stage is drawn
    switch (state) {
    // The operations and their arguments are fields of ProgramKey, while addressing and filters
    // below concern only the sampler.
    case StageState::ColorOp:
    case StageState::ColorArg1:
    case StageState::ColorArg2:
    case StageState::AlphaOp:
    case StageState::AlphaArg1:
    case StageState::AlphaArg2: c.keyDirty = true; break;
    case StageState::AddressU:
    case StageState::AddressV:
    case StageState::MagFilter:
    case StageState::MinFilter:
    case StageState::MipFilter: c.samplerDirty = true; break;
    default: break;
    }
    return Ok;
}

uint32_t Device::GetTextureStageState(uint32_t stage, StageState state) const
{
    uint32_t index = static_cast<uint32_t>(state);
    return stage < detail::StageCount && index < detail::StageStateCount ? core_->states.stage[stage][index] : 0;
}

Result Device::SetTexture(uint32_t stage, Texture* texture)
{
    auto& c = *core_;
    if (stage >= detail::StageCount || (texture && texture->device_ != this))
        return InvalidCall;
    // The key records only whether stage 0 has a texture. Going from texture A to texture B leaves
    // it alone; going from A to null marks it. The test has to precede Rebind, which overwrites
    // the old pointer.
    if (stage == 0 && (c.textures[0] == nullptr) != (texture == nullptr))
        c.keyDirty = true;
    Rebind(c.textures[stage], texture);
    return Ok;
}

Result Device::SetTransform(TransformType type, const mathx::Matrix& matrix)
{
    auto& c = *core_;
    switch (type) {
    case TransformType::World: c.states.world = matrix; break;
    case TransformType::View:
        c.states.view = matrix;
        c.lightsDirty = true; // lights are kept in view space
        break;
    case TransformType::Projection: c.states.projection = matrix; break;
    // An unknown type returns here, before matricesDirty is set, so a refused call changes
    // nothing.
    default: return InvalidCall;
    }
    c.matricesDirty = true;
    return Ok;
}

Result Device::GetTransform(TransformType type, mathx::Matrix& matrix) const
{
    switch (type) {
    case TransformType::World: matrix = core_->states.world; return Ok;
    case TransformType::View: matrix = core_->states.view; return Ok;
    case TransformType::Projection: matrix = core_->states.projection; return Ok;
    default: return InvalidCall;
    }
}

Result Device::SetMaterial(const Material& material)
{
    core_->states.material = material;
    // Materials are not compared with the stored one: setting an equal material still moves the
    // version on.
    ++core_->versions[detail::GroupMaterial];
    return Ok;
}

Result Device::GetMaterial(Material& material) const
{
    material = core_->states.material;
    return Ok;
}

Result Device::SetLight(uint32_t index, const Light& light)
{
    if (index >= MaxLights)
        return InvalidCall;
    core_->states.lights[index] = light;
    // Set even when this light is switched off or the values are equal; only LightEnable checks
    // for a real change first.
    core_->lightsDirty = true;
    return Ok;
}

Result Device::GetLight(uint32_t index, Light& light) const
{
    if (index >= MaxLights)
        return InvalidCall;
    light = core_->states.lights[index];
    return Ok;
}

Result Device::LightEnable(uint32_t index, bool enable)
{
    if (index >= MaxLights)
        return InvalidCall;
    if (core_->states.lightOn[index] != enable) {
        core_->states.lightOn[index] = enable;
        core_->lightsDirty = true;
    }
    return Ok;
}

bool Device::GetLightEnable(uint32_t index) const { return index < MaxLights && core_->states.lightOn[index]; }

Result Device::SetVertexFormat(uint32_t fvf)
{
    auto& c = *core_;
    // A size of zero marks a format the device does not take, and the format set before stays in
    // force.
    if (detail::VertexSize(fvf) == 0)
        return InvalidCall;
    if (c.fvf != fvf) {
        c.fvf = fvf;
        c.inputDirty = true;
        c.keyDirty = true;
    }
    return Ok;
}

Result Device::SetStreamSource(uint32_t stream, VertexBuffer* buffer, uint32_t stride)
{
    auto& c = *core_;
    if (stream != 0 || (buffer && buffer->device_ != this))
        return InvalidCall;
    // The comparison needs the old buffer and stride, so it comes before both are replaced. A new
    // stride alone is enough to mark the vertex input.
    if (c.stream != buffer || c.stride != stride)
        c.inputDirty = true;
    Rebind(c.stream, buffer);
    c.stride = stride;
    return Ok;
}

Result Device::SetIndices(IndexBuffer* buffer, uint32_t baseVertex)
{
    auto& c = *core_;
    if (buffer && buffer->device_ != this)
        return InvalidCall;
    if (c.indices != buffer)
        c.inputDirty = true;
    Rebind(c.indices, buffer);
    // A changed base vertex does not mark the input: it is no part of the buffer bindings but an
    // argument of the indexed draw call.
    c.baseVertex = baseVertex;
    return Ok;
}

Result Device::SetScissorRect(const Rect* rect)
{
    auto& c = *core_;
    // Null turns the scissor off but leaves the last rectangle stored.
    c.scissorOn = rect != nullptr;
    if (rect)
        c.scissor = *rect;
    c.rasterDirty = true;
    return Ok;
}

void Device::RestoreDefaults()
{
    auto& c = *core_;
    detail::SetDefaults(c.states);
    // The casts give the template its Resource type, which a bare nullptr could not. Unbinding
    // through Rebind also returns the references the slots held.
    Rebind(c.stream, static_cast<VertexBuffer*>(nullptr));
    Rebind(c.indices, static_cast<IndexBuffer*>(nullptr));
    for (auto& t : c.textures)
        Rebind(t, static_cast<Texture*>(nullptr));
    Rebind(c.colorTarget, static_cast<Texture*>(nullptr));
    c.fvf = 0;
    c.stride = 0;
    c.baseVertex = 0;
    c.depthBound = params_.enableAutoDepthStencil;
    c.scissorOn = false;
    c.keyDirty = c.rasterDirty = c.inputDirty = c.samplerDirty = c.matricesDirty = c.lightsDirty = true;
    // Versions are moved on, not set back to zero: a program remembers the version it last saw,
    // and a restarted count could match it and hide the change.
    for (auto& v : c.versions)
        ++v;
    // Runs after the colour target and depthBound are back at their defaults, so the binding
    // follows the reset state.
    BindTarget();
}

} // namespace gfx
