#pragma once
// The records of the game's own ".mes" mesh files (little-endian, packed). The loader reads
// them; the data generator writes them.
//
// File layout, in order:
//   uint32 V; uint16 stride (32); uint32 index count (3F); uint32 F;
//   V MeshVertex; 3F uint16 indices;
//   uint32 S; S MeshSubset; uint32 A (the last A subsets are attach points);
//   uint32 M; M MeshMaterial; S int32 material indices;
//   MeshBounds of the whole model; S MeshBounds, one per subset.
#include <cstdint>

#pragma pack(push, 1)

struct MeshVertex {
    float x, y, z;
    float nx, ny, nz;
    float u, v;
};
static_assert(sizeof(MeshVertex) == 32);

struct MeshSubset {
    uint32_t attributeId; // not used by the game
    uint32_t firstFace;
    uint32_t faceCount;
    uint32_t firstVertex;
    uint32_t vertexCount;
};
static_assert(sizeof(MeshSubset) == 20);

struct MeshMaterial {
    char textureName[64]; // NUL-terminated, NUL-padded; a file under "DATA/"
    int32_t kind;         // render kind 0..4
};
static_assert(sizeof(MeshMaterial) == 68);

struct MeshBounds {
    int32_t id; // attach points: the attach key
    float lowX, lowY, lowZ;
    float highX, highY, highZ;
    float radius;
    float centreX, centreY, centreZ;
};
static_assert(sizeof(MeshBounds) == 44);

struct MeshFileHeader {
    uint32_t vertexCount;
    uint16_t vertexStride;
    uint32_t indexCount;
    uint32_t faceCount;
};
static_assert(sizeof(MeshFileHeader) == 14);

#pragma pack(pop)

constexpr uint16_t MeshVertexStride = 32;
