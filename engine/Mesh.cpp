/*
 * Turns a model name into a file path, reads and checks that file and copies it into device
 * buffers, falling back to a default model and then to an empty mesh. Control runs from
 * Load_Mesh_FileMesh through ReadFile to Build, and a failure travels back as false until the top
 * one picks the fallback. Release is the common reset: it starts a load and follows a failed
 * Build, so the state of two models never mixes. DrawSubset relies on an earlier SetStreams, while
 * Draw makes that call itself.
 */
#include "engine/Mesh.h"

#include "app/LogFile.h"
#include "engine/Graphics.h"
#include "engine/MeshReader.h"
#include "platform/system/Paths.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

const char* const DefaultMeshPath = "data/sistem/Default_Mesh.mes";
// The name field holds the changed name ("mes" for the last letter) and its NUL.
constexpr size_t MaxModelName = sizeof(Mesh::fileName) - 3;
// 16-bit indices reach 65,536 vertices (2 MiB of them); the rest of a model is its indices,
// subsets and bounds. No model of the game comes near this; a bigger file is no model.
constexpr size_t MaxMeshFileBytes = size_t{64} << 20;

void LogRefused(const char* path, const std::string& why)
{
    std::string detail = std::string(path) + ": " + why;
    LogFile::WriteError("Load_Mesh_FileMesh refused", detail.c_str());
}

// False when the lock or the unlock fails; the buffer then still belongs to the mesh, whose
// Release frees it.
template <class Buffer>
bool Fill(Buffer* buffer, const void* bytes, size_t size)
{
    void* locked = nullptr;
    if (buffer->Lock(0, 0, &locked, gfx::LockNone) != gfx::Ok || !locked)
        return false;
    std::memcpy(locked, bytes, size);
    return buffer->Unlock() == gfx::Ok;
}

} // namespace

int Mesh::Load(const char* name)
{
    Load_Mesh_FileMesh(name);
    return 1;
}

// The result is 1 on every path, so it does not tell whether the model, the default or nothing was
// loaded.
int Mesh::Load_Mesh_FileMesh(const char* name)
{
    Release();
    std::string changed = name ? name : "";
    size_t nameLength = changed.size();
    // Example: "data/Bee.X" loses its X and becomes "data/Bee.mes", two characters longer. A null
    // or empty name becomes just "mes".
    if (!changed.empty())
        changed.pop_back();
    changed += "mes";
    std::snprintf(fileName, sizeof fileName, "%s", changed.c_str());

    bool loaded = false;
    // 61 + 2 characters and the NUL exactly fill the 64 bytes of fileName. A longer name was cut
    // by snprintf above; it is not read and the default model takes its place.
    if (nameLength > MaxModelName) {
        LogRefused(changed.c_str(), "model name longer than 61 characters");
    } else {
        loaded = ReadFile(changed.c_str(), changed.c_str());
    }
    if (!loaded) {
        LogFile::Write("Error Load_Mesh_FileMesh", changed.c_str());
        // The default model logs under the name asked for, as if that had been read.
        if (!ReadFile(DefaultMeshPath, changed.c_str()))
            Release(); // an empty mesh: its streams can be set and it draws nothing
    }
    return 1;
}

bool Mesh::ReadFile(const char* path, const char* shownName)
{
    std::string bytes;
    if (!plat::ReadWholeFile(path, bytes, MaxMeshFileBytes)) {
        // The caller logs a requested model that fails, but nothing for the default one, so that
        // case is logged here.
        if (std::strcmp(path, DefaultMeshPath) == 0)
            LogRefused(path, "cannot be opened");
        return false;
    }
    MeshFileData data;
    std::string why;
    if (!ReadMeshFile(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), data, why)) {
        LogRefused(path, why);
        return false;
    }
    LogFile::Write("OK Load_Mesh_FileMesh", shownName);
    if (!Build(data)) {
        LogRefused(path, "no buffers for it");
        // Build can stop with the counts set and a buffer already made; this clears them before
        // the default model is tried in the same object.
        Release();
        return false;
    }
    return true;
}

// Takes only data that ReadMeshFile accepted, since ranges and indices are used without another
// check. On false the mesh is half built and the caller must Release it.
bool Mesh::Build(const MeshFileData& data)
{
    vertexCount = data.header.vertexCount;
    indexCount = data.header.indexCount;
    faceCount = data.header.faceCount;
    vertexStride = data.header.vertexStride;
    size_t vertexBytes = size_t{vertexCount} * vertexStride, indexBytes = size_t{indexCount} * 2;
    // A size of zero creates no buffer; the pointer stays null, which the draw methods test for.
    if (vertexBytes > 0) {
        if (!Device || Device->CreateVertexBuffer(static_cast<uint32_t>(vertexBytes), gfx::UsageWriteOnly,
                                                  gfx::FvfMeshVertex, gfx::Pool::Managed, &vertexBuffer) != gfx::Ok ||
            !Fill(vertexBuffer, data.vertices.data(), vertexBytes))
            return false;
    }
    if (indexBytes > 0) {
        if (!Device ||
            Device->CreateIndexBuffer(static_cast<uint32_t>(indexBytes), gfx::UsageWriteOnly, gfx::Pool::Managed,
                                      &indexBuffer) != gfx::Ok ||
            !Fill(indexBuffer, data.indices.data(), indexBytes))
            return false;
    }
    subsets = data.subsets;
    subsetCount = static_cast<int>(subsets.size());
    attachPointCount = static_cast<int>(data.attachPointCount);
    materials = data.materials;
    materialCount = static_cast<int>(materials.size());
    bounds = data.bounds;
    subsetBounds = data.subsetBounds;
    materialIndices.assign(data.materialIndices.begin(), data.materialIndices.end());
    // The kind is copied from material to subset, so drawing finds it by subset number: a subset
    // with material index 2 gets materials[2].kind.
    renderKinds.resize(subsets.size());
    for (size_t i = 0; i < subsets.size(); ++i)
        renderKinds[i] = materials[static_cast<size_t>(materialIndices[i])].kind;
    return true;
}

// The streams are device state, shared by all meshes: call this again before DrawSubset once
// another mesh has set its own.
int Mesh::SetStreams()
{
    if (!Device)
        return 1;
    Device->SetVertexFormat(gfx::FvfMeshVertex);
    Device->SetStreamSource(0, vertexBuffer, vertexStride);
    Device->SetIndices(indexBuffer, 0);
    return 1;
}

int Mesh::DrawSubset(int i)
{
    if (!Device || !vertexBuffer || !indexBuffer || i < 0 || i >= subsetCount)
        return 1;
    const MeshSubset& s = subsets[static_cast<size_t>(i)];
    // Faces become indices at three each, so firstFace 10 starts at index 30.
    if (s.faceCount > 0)
        Device->DrawIndexedPrimitive(gfx::PrimitiveType::TriangleList, s.firstVertex, s.vertexCount, s.firstFace * 3,
                                     s.faceCount);
    return 1;
}

// One call over all faces, ignoring the subsets, so the whole model gets the texture and render
// states set at that moment.
int Mesh::Draw()
{
    SetStreams();
    if (Device && vertexBuffer && indexBuffer && faceCount > 0)
        Device->DrawIndexedPrimitive(gfx::PrimitiveType::TriangleList, 0, vertexCount, 0, faceCount);
    return 1;
}

// May be called repeatedly, because the pointers are nulled. fileName, layerGroup and typeId are
// kept, so an empty mesh still carries the name asked for.
int Mesh::Release()
{
    if (vertexBuffer)
        vertexBuffer->Release();
    if (indexBuffer)
        indexBuffer->Release();
    vertexBuffer = nullptr;
    indexBuffer = nullptr;
    subsets.clear();
    materials.clear();
    subsetBounds.clear();
    materialIndices.clear();
    renderKinds.clear();
    vertexCount = indexCount = faceCount = 0;
    vertexStride = MeshVertexStride;
    bounds = {};
    attachPointCount = 0;
    materialCount = 1;
    subsetCount = 0;
    return 1;
}
