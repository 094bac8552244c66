/*
 * Builds a small mesh in memory, turns it into a file image and works out where each part of that
 * image starts. Model fills the MeshFileData; Bytes and Sections then walk it in the same file
 * order, one copying memory, the other adding up sizes. They share no layout table, so a change of
 * order must be made in both, and the sizes written out in Sections must equal those of the
 * structs Bytes copies.
 */
#include "harness/MeshFiles.h"

#include <cstring>

namespace meshtest {

MeshFileData Model(int subsets, int attachPoints, int materials)
{
    MeshFileData m;
    for (int s = 0; s < subsets; ++s) {
        float x = 2.0f * s;
        uint32_t base = static_cast<uint32_t>(m.vertices.size());
        m.vertices.push_back({x, 0, 0, 0, 0, -1, 0, 1});
        m.vertices.push_back({x, 1, 0, 0, 0, -1, 0, 0});
        m.vertices.push_back({x + 1, 1, 0, 0, 0, -1, 1, 0});
        m.vertices.push_back({x + 1, 0, 0, 0, 0, -1, 1, 1});
        // Indices count from the start of the whole vertex list, so subset 1 gets 4, 5, 6, 4, 6,
        // 7; 16 bits carry them up to 16384 subsets.
        for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
            m.indices.push_back(static_cast<uint16_t>(base + i));
        MeshSubset subset{static_cast<uint32_t>(s), static_cast<uint32_t>(2 * s), 2, base, 4};
        m.subsets.push_back(subset);
        // With no materials the modulo would divide by zero, so the subset then gets index 0.
        m.materialIndices.push_back(materials ? s % materials : 0);
        MeshBounds b{s, x, 0, 0, x + 1, 1, 0, 0.7071f, x + 0.5f, 0.5f, 0};
        m.subsetBounds.push_back(b);
    }
    for (int i = 0; i < materials; ++i) {
        MeshMaterial material{};
        std::string name = "DATA/Textures/Part" + std::to_string(i) + ".dds";
        std::memcpy(material.textureName, name.c_str(), name.size() + 1);
        material.kind = i % 5;
        m.materials.push_back(material);
    }
    m.attachPointCount = static_cast<uint32_t>(attachPoints);
    // Squares one wide start 2 apart, so x ends at 2 * subsets - 1: for two subsets 3, with the
    // middle at 1.5.
    m.bounds = {0, 0, 0, 0, 2.0f * subsets - 1, 1, 0, 1.0f * subsets, subsets - 0.5f, 0.5f, 0};
    m.header = {static_cast<uint32_t>(m.vertices.size()), MeshVertexStride, static_cast<uint32_t>(m.indices.size()),
                static_cast<uint32_t>(m.indices.size() / 3)};
    return m;
}

namespace {

template <class T>
void Append(std::string& out, const T& value)
{
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

template <class T>
void AppendAll(std::string& out, const std::vector<T>& values)
{
    out.append(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T));
}

} // namespace

std::string Bytes(const MeshFileData& m)
{
    std::string out;
    Append(out, m.header);
    AppendAll(out, m.vertices);
    AppendAll(out, m.indices);
    Append(out, static_cast<uint32_t>(m.subsets.size()));
    AppendAll(out, m.subsets);
    Append(out, m.attachPointCount);
    Append(out, static_cast<uint32_t>(m.materials.size()));
    AppendAll(out, m.materials);
    AppendAll(out, m.materialIndices);
    Append(out, m.bounds);
    AppendAll(out, m.subsetBounds);
    return out;
}

std::vector<Section> Sections(const MeshFileData& m)
{
    size_t v = m.vertices.size(), i = m.indices.size(), s = m.subsets.size(), n = m.materials.size();
    size_t at = 0;
    std::vector<Section> out;
    auto add = [&](const char* name, size_t bytes) {
        // The offset is taken before the size is added: the default model's 8 vertices start at
        // 14, its 12 indices at 14 + 256 = 270.
        out.push_back({name, at});
        at += bytes;
    };
    add("header", 14);
    add("vertices", 32 * v);
    add("indices", 2 * i);
    add("subset count", 4);
    add("subsets", 20 * s);
    add("attach point count", 4);
    add("material count", 4);
    add("materials", 68 * n);
    add("material indices", 4 * s);
    add("bounds", 44);
    add("subset bounds", 44 * s);
    return out;
}

} // namespace meshtest
