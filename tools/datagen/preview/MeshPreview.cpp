// A software preview of the generated data, for looking at it without the game:
//   meshpreview ROOT MODEL.mes OUT.png [PARTS]       four views of a model (textured, lit,
//                                                    back faces culled as the game culls them,
//                                                    attach points as dots); PARTS "0,1,5-9"
//                                                    draws only those subsets
//   meshpreview ROOT --texture FILE.dds OUT.png       the top level of a texture
//   meshpreview ROOT --game MODEL.mes OUT.png         a model seen from the game camera
//   meshpreview ROOT --cell LEVEL CELL OUT.png        the placements of a level cell and the
//                                                    row ahead, seen from the game camera, with
//                                                    the bee at its starting place
#include "engine/MeshReader.h"
#include "platform/image/Image.h"
#include "platform/image/PngWriter.h"
#include "platform/system/Paths.h"
#include "tools/datagen/Geometry.h"
#include "world/LevelMeshTables.h"
#include "world/LevelRecords.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

using namespace datagen;

namespace {

// The meshes and level files it shows are far smaller than this.
constexpr size_t kMaxReadBytes = size_t{64} << 20;

// Attach points are the last subsets of a mesh, so the indices below this count are the ones
// DrawModel draws as triangles. The subtraction is unsigned and needs attachPointCount to be no
// larger than the number of subsets.
size_t DrawnParts(const MeshFileData& m) { return m.subsets.size() - m.attachPointCount; }

std::string TextureNameOf(const MeshFileData& m, size_t subset)
{
    const char* name = m.materials[static_cast<size_t>(m.materialIndices[subset])].textureName;
    return std::string(name, strnlen(name, sizeof(MeshMaterial::textureName)));
}

// Every depth starts at 1e30, farther than any real surface, so the first one drawn at a pixel
// passes the depth test.
struct Image {
    int w, h;
    std::vector<float> rgb, depth;
    Image(int width, int height) : w(width), h(height), rgb(static_cast<size_t>(width) * height * 3), depth(static_cast<size_t>(width) * height, 1e30f) {}
};

struct Camera {
    Vec3 eye, right, up, forward;
    float focal;
    int x0, y0, size;
};

// World up crossed with forward gives right, and forward crossed with right gives up: looking
// along +z, right is +x. Looking straight up or down the first product vanishes, so +x is used
// instead.
Camera LookAt(Vec3 eye, Vec3 at, float fovY, int x0, int y0, int size)
{
    Camera c;
    c.eye = eye;
    c.forward = Normalized(at - eye);
    c.right = Normalized(Cross(Vec3{0, 1, 0}, c.forward));
    if (Length(Cross(Vec3{0, 1, 0}, c.forward)) < 1e-3f)
        c.right = {1, 0, 0};
    c.up = Cross(c.forward, c.right);
    // Half the square over the tangent of half the angle: size 400 and 0.8 rad give 200 / 0.4228,
    // about 473 pixels.
    c.focal = static_cast<float>(size) * 0.5f / std::tan(fovY / 2);
    c.x0 = x0;
    c.y0 = y0;
    c.size = size;
    return c;
}

struct Texture {
    int w = 1, h = 1;
    std::vector<uint8_t> rgba = {255, 0, 255, 255};
    void Sample(float u, float v, float out[4]) const
    {
        // Repeats the texture: -0.25 becomes 0.75. Rounding can turn a tiny negative coordinate
        // into exactly 1, which would index one texel past the edge, hence the clamp below.
        u -= std::floor(u);
        v -= std::floor(v);
        int x = std::clamp(static_cast<int>(u * w), 0, w - 1), y = std::clamp(static_cast<int>(v * h), 0, h - 1);
        const uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
        for (int i = 0; i < 4; ++i)
            out[i] = p[i] / 255.0f;
    }
};

// A std::map keeps its elements in place when others are added, so the references TextureOf hands
// out stay valid.
std::map<std::string, Texture> textures;
std::vector<bool> shown; // subsets to draw; empty: all

// Turns "0,1,5-9" into ten entries of shown, with 0, 1 and 5 to 9 set and 2 to 4 left false.
void ParseParts(const std::string& list)
{
    size_t at = 0;
    while (at < list.size()) {
        size_t comma = list.find(',', at);
        std::string item = list.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
        size_t dash = item.find('-');
        int a = std::stoi(item), b = dash == std::string::npos ? a : std::stoi(item.substr(dash + 1));
        if (shown.size() <= static_cast<size_t>(b))
            shown.resize(static_cast<size_t>(b) + 1, false);
        for (int i = a; i <= b; ++i)
            shown[static_cast<size_t>(i)] = true;
        at = comma == std::string::npos ? list.size() : comma + 1;
    }
}

const Texture& TextureOf(const std::string& name)
{
    auto it = textures.find(name);
    if (it != textures.end())
        return it->second;
    Texture t;
    image::Image picture;
    if (image::LoadImageFile(name, picture)) {
        t.w = static_cast<int>(picture.width);
        t.h = static_cast<int>(picture.height);
        t.rgba = image::ToRgba8(picture, 0);
    } else
        std::fprintf(stderr, "preview: no texture %s\n", name.c_str());
    // Stored after a failed load too, so a missing file is reported once and then drawn from the
    // single magenta texel a Texture starts with.
    return textures[name] = t;
}

// Projects the corners, drops a triangle that is turned away or has no area, then walks its
// bounding box and weights the corners at each pixel centre. kind picks the rules: 0 is opaque, 1
// tests alpha, 2 blends by alpha and 3 adds light; 0 and 2 are culled, 1 and 3 show both sides.
void DrawTriangle(Image& img, const Camera& cam, const MeshVertex* v[3], const Texture& tex, int kind)
{
    Vec3 p[3], n[3];
    float sx[3], sy[3], iz[3];
    for (int i = 0; i < 3; ++i) {
        p[i] = {v[i]->x, v[i]->y, v[i]->z};
        n[i] = {v[i]->nx, v[i]->ny, v[i]->nz};
        Vec3 d = p[i] - cam.eye;
        float z = Dot(d, cam.forward);
        // There is no clipping: one corner nearer than 0.1 or behind the eye drops the whole
        // triangle, which also keeps the divisions by z valid.
        if (z < 0.1f)
            return;
        sx[i] = static_cast<float>(cam.x0) + cam.size * 0.5f + Dot(d, cam.right) / z * cam.focal;
        sy[i] = static_cast<float>(cam.y0) + cam.size * 0.5f - Dot(d, cam.up) / z * cam.focal;
        // Across the screen 1 / z changes linearly and z does not, so the reciprocal is what gets
        // interpolated.
        iz[i] = 1 / z;
    }
    // The triangle faces the camera when the eye lies on the side its normal points to; edge-on
    // counts as turned away.
    Vec3 face = Cross(p[1] - p[0], p[2] - p[0]);
    bool culled = kind == 0 || kind == 2;
    if (culled && Dot(face, cam.eye - p[0]) <= 0)
        return;
    // Twice the signed area on screen. The weights are divided by it, so they come out positive
    // inside for either winding, as the unculled kinds need.
    float area = (sx[1] - sx[0]) * (sy[2] - sy[0]) - (sx[2] - sx[0]) * (sy[1] - sy[0]);
    if (std::abs(area) < 1e-6f)
        return;
    // Limited to the camera's square as well as to the image, so one of the four views cannot
    // paint into its neighbour.
    int minX = std::max({cam.x0, 0, static_cast<int>(std::floor(std::min({sx[0], sx[1], sx[2]})))});
    int maxX = std::min({cam.x0 + cam.size - 1, img.w - 1, static_cast<int>(std::ceil(std::max({sx[0], sx[1], sx[2]})))});
    int minY = std::max({cam.y0, 0, static_cast<int>(std::floor(std::min({sy[0], sy[1], sy[2]})))});
    int maxY = std::min({cam.y0 + cam.size - 1, img.h - 1, static_cast<int>(std::ceil(std::max({sy[0], sy[1], sy[2]})))});
    const Vec3 light = Normalized(Vec3{-0.4f, 0.8f, -0.45f});
    for (int y = minY; y <= maxY; ++y)
        for (int x = minX; x <= maxX; ++x) {
            float px = x + 0.5f, py = y + 0.5f;
            float w0 = ((sx[1] - px) * (sy[2] - py) - (sx[2] - px) * (sy[1] - py)) / area;
            float w1 = ((sx[2] - px) * (sy[0] - py) - (sx[0] - px) * (sy[2] - py)) / area;
            float w2 = 1 - w0 - w1;
            if (w0 < 0 || w1 < 0 || w2 < 0)
                continue;
            float z = w0 * iz[0] + w1 * iz[1] + w2 * iz[2];
            size_t at = static_cast<size_t>(y) * img.w + x;
            float depth = 1 / z;
            if (depth >= img.depth[at] && kind != 3)
                continue;
            // Perspective-correct weights; z holds the interpolated 1 / depth here. Halfway on
            // screen between corners at depths 1 and 3 it is 0.667, and the weights become 0.75
            // and 0.25, leaning to the nearer corner.
            float b0 = w0 * iz[0] / z, b1 = w1 * iz[1] / z, b2 = w2 * iz[2] / z;
            float u = b0 * v[0]->u + b1 * v[1]->u + b2 * v[2]->u;
            float tv = b0 * v[0]->v + b1 * v[1]->v + b2 * v[2]->v;
            Vec3 nn = Normalized(n[0] * b0 + n[1] * b1 + n[2] * b2);
            float c[4];
            tex.Sample(u, tv, c);
            float lit = kind == 3 ? 1.0f : 0.35f + 0.7f * std::max(0.0f, Dot(nn, light));
            float* d = &img.rgb[at * 3];
            // Added light is capped at 1 and leaves the depth alone, so it hides nothing drawn
            // later.
            if (kind == 3) {
                for (int i = 0; i < 3; ++i)
                    d[i] = std::min(1.0f, d[i] + c[i]);
                continue;
            }
            // Leaves before the depth is written, so surfaces drawn later behind a hole still show
            // through it.
            if (kind == 1 && c[3] < 0.5f)
                continue;
            float a = kind == 2 ? c[3] : 1.0f;
            for (int i = 0; i < 3; ++i)
                d[i] = d[i] * (1 - a) + std::min(1.0f, c[i] * lit) * a;
            // Blended pixels at half alpha or less do not claim the depth, so they do not hide
            // what is drawn behind them later.
            if (a > 0.5f)
                img.depth[at] = depth;
        }
}

// Placed as the game places its objects: RotationX x RotationY x RotationZ x Translation.
Transform Placement(const float pos[3], const float rot[3])
{
    return Chain(RotateX(rot[0]), RotateY(rot[1]), RotateZ(rot[2]), Translate(pos[0], pos[1], pos[2]));
}

// Draws a mesh in its own coordinates, or moved by place. parts, when given, replaces shown as the
// list of subsets. Attach points are marked only when there is no placement.
void DrawModel(Image& img, const Camera& cam, const MeshFileData& mesh, const Transform* place = nullptr,
               const std::vector<bool>* parts = nullptr)
{
    // Opaque parts first, then the blended and additive ones, as the game draws them.
    for (int pass = 0; pass < 2; ++pass)
        for (size_t s = 0; s < DrawnParts(mesh); ++s) {
            int kind = mesh.materials[mesh.materialIndices[s]].kind;
            if ((pass == 0) != (kind == 0 || kind == 1))
                continue;
            const std::vector<bool>& only = parts ? *parts : shown;
            // An empty list means all subsets; in a non-empty one, an index past its end counts as
            // not chosen.
            if (!only.empty() && (s >= only.size() || !only[s]))
                continue;
            const Texture& tex = TextureOf(TextureNameOf(mesh, s));
            const MeshSubset& sub = mesh.subsets[s];
            for (uint32_t f = sub.firstFace; f < sub.firstFace + sub.faceCount; ++f) {
                MeshVertex placed[3];
                const MeshVertex* v[3];
                for (int k = 0; k < 3; ++k) {
                    // A copy is moved, not the mesh itself, because --cell draws the same loaded
                    // mesh at several placements.
                    placed[k] = mesh.vertices[mesh.indices[f * 3 + k]];
                    if (place) {
                        Vec3 p = place->Point({placed[k].x, placed[k].y, placed[k].z});
                        Vec3 n = place->Normal({placed[k].nx, placed[k].ny, placed[k].nz});
                        placed[k].x = p.x, placed[k].y = p.y, placed[k].z = p.z;
                        placed[k].nx = n.x, placed[k].ny = n.y, placed[k].nz = n.z;
                    }
                    v[k] = &placed[k];
                }
                DrawTriangle(img, cam, v, tex, kind);
            }
        }
    // Attach points are projected like triangle corners but without a depth test, so a dot inside
    // the body stays visible. Each is a square of 7 x 7 pixels, blue for id 3 and red otherwise.
    for (size_t s = DrawnParts(mesh); s < mesh.subsets.size() && !place; ++s) {
        const MeshBounds& b = mesh.subsetBounds[s];
        Vec3 d = Vec3{b.centreX, b.centreY, b.centreZ} - cam.eye;
        float z = Dot(d, cam.forward);
        if (z < 0.1f)
            continue;
        int px = static_cast<int>(cam.x0 + cam.size * 0.5f + Dot(d, cam.right) / z * cam.focal);
        int py = static_cast<int>(cam.y0 + cam.size * 0.5f - Dot(d, cam.up) / z * cam.focal);
        for (int y = py - 3; y <= py + 3; ++y)
            for (int x = px - 3; x <= px + 3; ++x)
                if (x >= std::max(cam.x0, 0) && y >= std::max(cam.y0, 0) && x < std::min(cam.x0 + cam.size, img.w) &&
                    y < std::min(cam.y0 + cam.size, img.h)) {
                    float* p = &img.rgb[(static_cast<size_t>(y) * img.w + x) * 3];
                    p[0] = b.id == 3 ? 0.2f : 1.0f;
                    p[1] = 0.1f;
                    p[2] = b.id == 3 ? 1.0f : 0.1f;
                }
    }
}

// Colours are clamped and then cut to whole bytes, so 0.5 becomes 127.
bool Save(const Image& img, const char* path)
{
    std::vector<uint8_t> rgba(static_cast<size_t>(img.w) * img.h * 4);
    for (size_t i = 0; i < static_cast<size_t>(img.w) * img.h; ++i) {
        for (int k = 0; k < 3; ++k)
            rgba[i * 4 + k] = static_cast<uint8_t>(std::clamp(img.rgb[i * 3 + k], 0.0f, 1.0f) * 255);
        rgba[i * 4 + 3] = 255;
    }
    return image::WritePng(path, rgba.data(), img.w, img.h);
}

// Swaps the last character for "mes", so "a.x" becomes "a.mes"; the path must end in a one-letter
// extension.
std::string MesOf(const std::string& model) { return model.substr(0, model.size() - 1) + "mes"; }

bool LoadMesh(const char* name, MeshFileData& mesh)
{
    std::string bytes, error;
    // ReadMeshFile runs only when the file could be read; otherwise error stays empty and the
    // message carries just the name.
    if (!plat::ReadWholeFile(name, bytes, kMaxReadBytes) ||
        !ReadMeshFile(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), mesh, error)) {
        std::fprintf(stderr, "preview: cannot read %s %s\n", name, error.c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // Moving into ROOT lets the "DATA/..." names resolve, and makes a relative output path count
    // from ROOT as well.
    if (argc < 4 || chdir(argv[1]) != 0) {
        std::fprintf(stderr, "usage: meshpreview ROOT MODEL.mes OUT.png [yaw pitch] | ROOT --texture F.dds OUT.png | ROOT --game MODEL.mes OUT.png\n");
        return 2;
    }
    if (std::strcmp(argv[2], "--texture") == 0 && argc >= 5) {
        // A texture that cannot be loaded still gives a picture, one magenta pixel.
        const Texture& t = TextureOf(argv[3]);
        Image img(t.w, t.h);
        for (int y = 0; y < t.h; ++y)
            for (int x = 0; x < t.w; ++x) {
                const uint8_t* p = &t.rgba[(static_cast<size_t>(y) * t.w + x) * 4];
                float a = p[3] / 255.0f, checker = ((x / 8 + y / 8) % 2) ? 0.35f : 0.5f;
                for (int k = 0; k < 3; ++k)
                    img.rgb[(static_cast<size_t>(y) * t.w + x) * 3 + k] = p[k] / 255.0f * a + checker * (1 - a);
            }
        return Save(img, argv[4]) ? 0 : 1;
    }
    if (std::strcmp(argv[2], "--game") == 0 && argc >= 5) {
        MeshFileData mesh;
        if (!LoadMesh(argv[3], mesh))
            return 1;
        Image img(800, 600);
        for (size_t i = 0; i < img.rgb.size(); ++i)
            img.rgb[i] = 0.1f;
        // The game camera at a scroll position at the mesh's near edge, 4:3 frame.
        Camera cam = LookAt({0, 175.842f, -60.008f}, {0, -10.678f, 150.671f}, 0.6283185f, 0, -100, 800);
        // LookAt worked out the focal length for the full 800 square, but the frame is 600 high:
        // 300 / tan(0.314) is about 923 pixels. The square starts at row -100, so its middle falls
        // on row 300, the middle of the picture.
        cam.focal = 300 / std::tan(0.6283185f / 2);
        DrawModel(img, cam, mesh);
        return Save(img, argv[4]) ? 0 : 1;
    }
    if (std::strcmp(argv[2], "--cell") == 0 && argc >= 6) {
        int level = std::stoi(argv[3]), cell = std::stoi(argv[4]);
        char name[64];
        std::string env, enemy;
        std::snprintf(name, sizeof name, "DATA/LevelData/EnvLevData_%02d.dat", level);
        plat::ReadWholeFile(name, env, kMaxReadBytes);
        std::snprintf(name, sizeof name, "DATA/Enemy/EneLevData_%02d.dat", level);
        plat::ReadWholeFile(name, enemy, kMaxReadBytes);
        // The bytes are used as arrays of records below, so each file must hold exactly one record
        // per cell. A read that left its buffer empty ends here too.
        if (env.size() != sizeof(EnvCellRecord) * CellTotal || enemy.size() != sizeof(EnemyCellRecord) * CellTotal)
            return 1;
        const auto* envRecords = reinterpret_cast<const EnvCellRecord*>(env.data());
        const auto* enemyRecords = reinterpret_cast<const EnemyCellRecord*>(enemy.data());
        // Levels count from 1 and the tables from 0; at() throws for a level without a table.
        const LevelMeshTable& rows = BuiltInLevelMeshDefs.at(static_cast<size_t>(level - 1));
        std::map<int, MeshFileData> meshes;
        // Finds the row of a type id and loads its mesh on first use. The search does not stop at
        // a match, so the last row with the id counts.
        auto meshOf = [&](int type) -> const MeshFileData& {
            int row = 0; // a type id of no row shows row 0, as in the game
            for (size_t r = 0; r < rows.size(); ++r)
                if (rows[r].typeId == type)
                    row = static_cast<int>(r);
            // meshes[row] makes the entry before loading, so a mesh that fails to load is not
            // tried again.
            if (!meshes.count(row))
                LoadMesh(MesOf(rows[row].path).c_str(), meshes[row]);
            return meshes[row];
        };
        Image img(800, 600);
        // The middle of the cell's near edge: cell 7 is lane 2 of row 1, which gives x = -800 +
        // 800 = 0 and z = 400.
        Vec3 scroll{-800.0f + 400.0f * static_cast<float>(cell % 5), 0, 400.0f * static_cast<float>(cell / 5)};
        Camera cam = LookAt(scroll + Vec3{0, 175.842f, -60.008f}, scroll + Vec3{0, -10.678f, 150.671f}, 0.6283185f, 0, -100, 800);
        cam.focal = 300 / std::tan(0.6283185f / 2);
        // Five cells on is the same lane one row ahead; the last row has nothing ahead of it.
        for (int c : {cell, cell + 5}) {
            if (c >= CellTotal)
                continue;
            for (const EnvEntry& e : envRecords[c].entries)
                if (e.used == 1) {
                    Transform t = Placement(e.position, e.rotation);
                    DrawModel(img, cam, meshOf(e.typeId), &t);
                }
            for (const EnemyEntry& e : enemyRecords[c].entries)
                if (e.used == 1) {
                    Transform t = Placement(e.position, e.rotation);
                    const MeshFileData& m = meshOf(e.typeId);
                    // Plants show their head and stem until they burst; the rest shows whole.
                    std::vector<bool> parts(DrawnParts(m), true);
                    if ((e.typeId >= 325 && e.typeId <= 338))
                        for (size_t s = 2; s < parts.size(); ++s)
                            parts[s] = false;
                    DrawModel(img, cam, m, &t, &parts);
                }
        }
        // The bee where it starts a level: 25 up, 55 ahead of the scroll point.
        MeshFileData bee;
        // Without the bee's mesh the cell is still drawn and saved.
        if (LoadMesh("DATA/Player/Bee_01.mes", bee)) {
            Transform at = Translate(scroll + Vec3{0, 25, 55});
            DrawModel(img, cam, bee, &at);
        }
        return Save(img, argv[5]) ? 0 : 1;
    }
    MeshFileData mesh;
    if (!LoadMesh(argv[2], mesh))
        return 1;
    if (argc >= 5)
        ParseParts(argv[4]);
    float yaw = 0.6f, pitch = 0.45f;
    const int size = 400;
    Image img(size * 2, size * 2);
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x)
            for (int k = 0; k < 3; ++k)
                img.rgb[(static_cast<size_t>(y) * img.w + x) * 3 + k] = 0.18f + 0.12f * y / img.h;
    Vec3 centre{mesh.bounds.centreX, mesh.bounds.centreY, mesh.bounds.centreZ};
    // At 2.6 radii the bounding sphere reaches asin(1 / 2.6) = 0.395 rad to each side, just inside
    // half of the 0.8 view angle. The floor of 1 keeps the camera at a distance from a mesh of
    // tiny or zero radius.
    float r = std::max(mesh.bounds.radius, 1.0f) * 2.6f;
    // Yaw and pitch of each view: slanted from the front, from behind, from the +x side and from
    // almost overhead. They fill a 2 x 2 sheet row by row, so the last starts at pixel (400, 400).
    const float views[4][2] = {{yaw, pitch}, {3.14159f, 0.1f}, {1.5708f, 0.1f}, {0.0f, 1.4f}};
    for (int i = 0; i < 4; ++i) {
        float a = views[i][0], p = views[i][1];
        // Views from the front (-z, where enemies face the bee), the side and above.
        Vec3 eye = centre + Vec3{std::sin(a) * std::cos(p), std::sin(p), -std::cos(a) * std::cos(p)} * r;
        Camera cam = LookAt(eye, centre, 0.8f, (i % 2) * size, (i / 2) * size, size);
        DrawModel(img, cam, mesh);
    }
    return Save(img, argv[3]) ? 0 : 1;
}
