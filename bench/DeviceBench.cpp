// A fixed scene of textured, lit meshes drawn for a fixed number of frames through the
// device, then the same geometry through plain OpenGL with a minimal program of its own;
// prints milliseconds per frame of each and their ratio. Every frame ends with glFinish,
// so the work is really done.
//
//   device_bench [meshes] [frames] [grid] [both|device|plain]     defaults 200 300 12 both
#include "platform/gfx/Device.h"
#include "platform/gfx/GlFunctions.h"
#include "platform/gfx/StateBlock.h"
#include "platform/image/PngWriter.h"
#include "platform/window/SdlWindow.h"
#include "platform/window/Window.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace gl = gfx::gl;

namespace {

// Both paths draw at this size, so they fill the same number of pixels.
constexpr int Width = 800, Height = 600;

// Eight floats, 32 bytes without padding: position at byte 0, normal at 12, texture coordinates at
// 24. The device's vertex format and the plain path's attribute offsets both depend on this order.
struct Vertex {
    float x, y, z, nx, ny, nz, u, v;
};

// A world matrix: a turn about y and one about x, then a move.
mathx::Matrix World(float yaw, float pitch, float x, float y, float z)
{
    // The leftmost factor acts first, so a mesh turns about its own centre. With the move first it
    // would swing around the origin.
    return mathx::Multiply(mathx::Multiply(mathx::RotationY(yaw), mathx::RotationX(pitch)), mathx::Translation(x, y, z));
}

// Used by both paths. It yields depths from 0 to 1 between the planes at 1 and 200, which the
// plain vertex shader has to convert for OpenGL.
mathx::Matrix Projection() { return mathx::PerspectiveFovLH(0.8f, float(Width) / Height, 1, 200); }

// A grid patch bent into a dome, so its normals vary.
void BuildMesh(int grid, std::vector<Vertex>& vertices, std::vector<uint16_t>& indices)
{
    // Makes (grid + 1) squared vertices, row by row from the top. A grid of 12 gives 169 vertices
    // and 288 triangles. The vectors are appended to, so they must come in empty.
    for (int j = 0; j <= grid; ++j)
        for (int i = 0; i <= grid; ++i) {
            float u = float(i) / grid, v = float(j) / grid;
            // x and y run from -1 to 1. z is -0.6 in the middle, -0.3 at the middle of an edge and
            // 0 at a corner, so the dome bulges towards the viewer.
            float x = (u - 0.5f) * 2, y = (0.5f - v) * 2, z = -0.6f * (1 - x * x * 0.5f - y * y * 0.5f);
            // The slope of z along x is 0.6x and along y 0.6y, so (0.6x, 0.6y, -1) is the exact
            // normal on the viewer's side. It is divided by its length because the lighting needs
            // unit normals.
            float nx = x * 0.6f, ny = y * 0.6f, nz = -1, len = std::sqrt(nx * nx + ny * ny + nz * nz);
            vertices.push_back({x, y, z, nx / len, ny / len, nz / len, u, v});
        }
    for (int j = 0; j < grid; ++j)
        for (int i = 0; i < grid; ++i) {
            // The four corners of a cell: with a grid of 12 the first cell has 0, 1, 13 and 14,
            // giving triangles 0, 1, 13 and 13, 1, 14. Both turn clockwise seen from the front,
            // which the culling relies on. Indices are 16 bits wide, so grid may be at most 255.
            uint16_t a = uint16_t(j * (grid + 1) + i), b = uint16_t(a + 1), c = uint16_t(a + grid + 1), d = uint16_t(c + 1);
            indices.insert(indices.end(), {a, b, c, c, b, d});
        }
}

// Squares of 8 by 8 texels whose colour follows the parity of column plus row: texel (0, 0) is
// 0xFF406080 and (8, 0) is 0xFFE0C080. Each word holds alpha, red, green and blue from the top
// byte down.
std::vector<uint32_t> Checker()
{
    std::vector<uint32_t> t(64 * 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            t[y * 64 + x] = ((x / 8 + y / 8) % 2) ? 0xFFE0C080 : 0xFF406080;
    return t;
}

std::vector<mathx::Matrix> Worlds(int meshes, int frame)
{
    std::vector<mathx::Matrix> w;
    // The meshes stand in a square just large enough for them: 200 meshes need a side of 15.
    int side = static_cast<int>(std::ceil(std::sqrt(double(meshes))));
    for (int i = 0; i < meshes; ++i) {
        float x = (i % side - side * 0.5f) * 2.2f, y = (i / side - side * 0.5f) * 2.2f;
        // Only the turn about y depends on the frame; the places stay fixed. With 200 meshes,
        // number 16 is in column 1 of row 1, at x = y = -14.3 and z = 10 + 24 + 1 = 35. A larger
        // side moves all of them further away.
        w.push_back(World(0.02f * frame + i, 0.3f * i, x, y, 10 + side * 1.6f + (i % 3)));
    }
    return w;
}

double CpuMs()
{
    // Time spent waiting is not counted, and threads add up, so the result can be above or below
    // the wall time.
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

struct Timing {
    double wallMs = 0; // the median frame, so that other work on the machine disturbing a few frames does not move it
    double cpuMs = 0;  // processor time of all the process's threads, per frame
};

// Runs frame(f) for a fixed count and sums up the times. frames must be at least 1, since both the
// average and the median need a sample.
template <class Frame>
Timing TimeFrames(int frames, Frame frame)
{
    // Ten untimed frames first, so that work done only on early draws stays out of the figures.
    // Timing then starts again from frame 0, and both paths draw the same poses.
    for (int f = 0; f < 10; ++f)
        frame(f);
    std::vector<double> ms;
    double cpuStart = CpuMs();
    for (int f = 0; f < frames; ++f) {
        auto start = std::chrono::steady_clock::now();
        frame(f);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    Timing t;
    // This is an average over the timed frames, unlike the wall time, which is a median.
    t.cpuMs = (CpuMs() - cpuStart) / frames;
    // Only the middle element has to be in its sorted place. For 300 frames that is element 150,
    // the upper of the two middle ones.
    std::nth_element(ms.begin(), ms.begin() + ms.size() / 2, ms.end());
    t.wallMs = ms[ms.size() / 2];
    return t;
}

// With ORVANEL_BENCH_CAPTURE set, each path's last frame goes there as a PNG.
void CaptureFrame(const char* name)
{
    const char* dir = std::getenv("ORVANEL_BENCH_CAPTURE");
    if (!dir)
        return;
    // A row is 800 x 4 bytes, a multiple of four, so OpenGL's default row alignment adds no
    // padding.
    std::vector<uint8_t> rgba(size_t(Width) * Height * 4), flipped(rgba.size());
    gl::glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    gl::glReadPixels(0, 0, Width, Height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // OpenGL returns the bottom row first and the picture is stored from the top, so row 0 is
    // taken from row 599.
    for (int y = 0; y < Height; ++y)
        std::memcpy(&flipped[size_t(y) * Width * 4], &rgba[size_t(Height - 1 - y) * Width * 4], size_t(Width) * 4);
    image::WritePng(std::string(dir) + "/" + name + ".png", flipped.data(), Width, Height);
}

// One mesh's geometry and how often to draw it. Both paths get the same scene as const, so neither
// can change what the other draws.
struct Scene {
    int meshes = 0, frames = 0, grid = 0;
    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;
};

// Uploads the mesh and texture, sets the state that stays constant, times the frames, then unbinds
// and releases what it made. RunPlain repeats this light, material and filtering by hand, so a
// change here needs the same change there.
Timing RunDevice(gfx::Device* device, const Scene& s)
{
    gfx::VertexBuffer* vb = nullptr;
    gfx::IndexBuffer* ib = nullptr;
    gfx::Texture* texture = nullptr;
    device->CreateVertexBuffer(uint32_t(s.vertices.size() * sizeof(Vertex)), gfx::UsageWriteOnly, gfx::FvfMeshVertex,
                               gfx::Pool::Managed, &vb);
    device->CreateIndexBuffer(uint32_t(s.indices.size() * 2), gfx::UsageWriteOnly, gfx::Pool::Managed, &ib);
    device->CreateTexture(64, 64, 0, gfx::UsageNone, gfx::Format::A8R8G8B8, gfx::Pool::Managed, &texture);
    void* data = nullptr;
    vb->Lock(0, 0, &data, 0);
    std::memcpy(data, s.vertices.data(), s.vertices.size() * sizeof(Vertex));
    vb->Unlock();
    ib->Lock(0, 0, &data, 0);
    std::memcpy(data, s.indices.data(), s.indices.size() * 2);
    ib->Unlock();
    gfx::LockedRect rect;
    texture->LockRect(0, rect, 0);
    std::vector<uint32_t> checker = Checker();
    // Copies all 64 rows at once, which relies on a locked row being exactly 256 bytes long.
    std::memcpy(rect.bits, checker.data(), checker.size() * 4);
    texture->UnlockRect(0);
    // Comes after the copy, because the smaller levels are made from the full-size picture.
    texture->GenerateMipChain();

    gfx::Light sun;
    sun.type = gfx::LightType::Directional;
    // The way the light travels, mostly downwards. RunPlain uses the opposite vector, pointing
    // towards the light.
    sun.direction = {0.3f, -5, 1};
    sun.diffuse = {0.999f, 0.9f, 0.8f, 1};
    sun.ambient = {0.7f, 0.65f, 0.5f, 1};
    device->SetLight(0, sun);
    device->LightEnable(0, true);
    gfx::Material m;
    m.diffuse = {1, 1, 1, 1};
    m.ambient = {0.4f, 0.4f, 0.4f, 1};
    device->SetMaterial(m);
    device->SetRenderState(gfx::RenderState::Ambient, 0x40404040);
    // Linear in all three filters, matching the plain path's GL_LINEAR_MIPMAP_LINEAR and
    // GL_LINEAR.
    device->SetTextureStageState(0, gfx::StageState::MinFilter, gfx::FilterLinear);
    device->SetTextureStageState(0, gfx::StageState::MagFilter, gfx::FilterLinear);
    device->SetTextureStageState(0, gfx::StageState::MipFilter, gfx::FilterLinear);
    device->SetTransform(gfx::TransformType::Projection, Projection());
    // The camera stays at the origin looking along +z, which lets the plain path leave the view
    // matrix out.
    device->SetTransform(gfx::TransformType::View, mathx::Identity());
    device->SetTexture(0, texture);
    uint32_t triangles = uint32_t(s.indices.size() / 3), vertexCount = uint32_t(s.vertices.size());

    // The matrices are worked out inside the timed frame. The plain path does the same, so that
    // cost weighs on both alike.
    auto frame = [&](int f) {
        device->Clear(gfx::ClearTarget | gfx::ClearZBuffer, 0xFF203040, 1.0f, 0);
        device->BeginScene();
        for (const mathx::Matrix& w : Worlds(s.meshes, f)) {
            // As the game's meshes do: streams, world, draw, per object.
            device->SetVertexFormat(gfx::FvfMeshVertex);
            device->SetStreamSource(0, vb, sizeof(Vertex));
            device->SetIndices(ib, 0);
            device->SetTransform(gfx::TransformType::World, w);
            device->DrawIndexedPrimitive(gfx::PrimitiveType::TriangleList, 0, vertexCount, 0, triangles);
        }
        device->EndScene();
        device->Present();
        gl::glFinish();
    };
    Timing ms = TimeFrames(s.frames, frame);
    CaptureFrame("device");
    // Unbound before the releases, so the device is not left pointing at resources given up here.
    device->SetTexture(0, nullptr);
    device->SetStreamSource(0, nullptr, 0);
    device->SetIndices(nullptr, 0);
    texture->Release();
    ib->Release();
    vb->Release();
    return ms;
}

// Lights each vertex with one directional light, as the device is set up to do. Depth arrives as 0
// to w and OpenGL clips from -w to w, so z becomes 2z - w: 0 goes to -w and w stays w. The normal
// is not normalised again, because the world matrices only turn and move.
const char* const kPlainVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 3) in vec2 aTexCoord;
uniform mat4 uWorldViewProj;
uniform mat3 uNormalMatrix;
uniform vec3 uLightDir;
uniform vec3 uAmbient;
uniform vec3 uDiffuse;
out vec3 vColor;
out vec2 vTexCoord;
void main() {
    vec4 clip = uWorldViewProj * vec4(aPosition, 1.0);
    clip.z = 2.0 * clip.z - clip.w;
    gl_Position = clip;
    vec3 n = uNormalMatrix * aNormal;
    vColor = clamp(uAmbient + uDiffuse * max(dot(n, uLightDir), 0.0), 0.0, 1.0);
    vTexCoord = aTexCoord;
})";

// Multiplies the texture's colour by the vertex light and takes alpha from the texture alone.
const char* const kPlainFragment = R"(#version 330 core
in vec3 vColor;
in vec2 vTexCoord;
uniform sampler2D uTexture;
out vec4 oColor;
void main() {
    vec4 t = texture(uTexture, vTexCoord);
    oColor = vec4(vColor * t.rgb, t.a);
})";

GLuint Program()
{
    auto compile = [](GLenum type, const char* source) {
        GLuint s = gl::glCreateShader(type);
        gl::glShaderSource(s, 1, &source, nullptr);
        gl::glCompileShader(s);
        return s;
    };
    GLuint vs = compile(GL_VERTEX_SHADER, kPlainVertex), fs = compile(GL_FRAGMENT_SHADER, kPlainFragment);
    GLuint p = gl::glCreateProgram();
    gl::glAttachShader(p, vs);
    gl::glAttachShader(p, fs);
    gl::glLinkProgram(p);
    // Deleting only marks the shaders: they live on while attached to the program.
    gl::glDeleteShader(vs);
    gl::glDeleteShader(fs);
    return p;
}

// Draws the scene with direct OpenGL calls into a framebuffer of its own, which each frame then
// copies to the window. State is set once before the timing; per mesh only two matrices and the
// draw remain, which makes this the baseline for the device.
Timing RunPlain(const Scene& s)
{
    GLuint fbo = 0, color = 0, depth = 0, vao = 0, vbo = 0, ibo = 0, tex = 0;
    gl::glGenFramebuffers(1, &fbo);
    gl::glGenRenderbuffers(1, &color);
    gl::glGenRenderbuffers(1, &depth);
    gl::glBindRenderbuffer(GL_RENDERBUFFER, color);
    gl::glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, Width, Height);
    gl::glBindRenderbuffer(GL_RENDERBUFFER, depth);
    gl::glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, Width, Height);
    gl::glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    gl::glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    gl::glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);

    gl::glGenVertexArrays(1, &vao);
    // Must be bound before the buffers are set up, since it records the index buffer and the
    // attribute layout that the draws use.
    gl::glBindVertexArray(vao);
    gl::glGenBuffers(1, &vbo);
    gl::glBindBuffer(GL_ARRAY_BUFFER, vbo);
    gl::glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(s.vertices.size() * sizeof(Vertex)), s.vertices.data(), GL_STATIC_DRAW);
    gl::glGenBuffers(1, &ibo);
    gl::glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    gl::glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(s.indices.size() * 2), s.indices.data(), GL_STATIC_DRAW);
    gl::glEnableVertexAttribArray(0);
    // Each pointer call takes the vertex buffer bound at that moment, so the binding above has to
    // come first.
    gl::glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    gl::glEnableVertexAttribArray(1);
    gl::glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(12));
    gl::glEnableVertexAttribArray(3);
    gl::glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(24));
    // The shader has no input at location 2, so no array is read for it.
    gl::glDisableVertexAttribArray(2);

    gl::glGenTextures(1, &tex);
    gl::glActiveTexture(GL_TEXTURE0);
    gl::glBindTexture(GL_TEXTURE_2D, tex);
    std::vector<uint32_t> checker = Checker();
    // This format and type read each word as alpha, red, green, blue from the top byte: 0xFFE0C080
    // has red 0xE0 and blue 0x80.
    gl::glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 64, 64, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, checker.data());
    gl::glGenerateMipmap(GL_TEXTURE_2D);
    // A sampler object left on the unit would override the texture's own filters set below.
    gl::glBindSampler(0, 0);
    gl::glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    gl::glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);

    GLuint program = Program();
    // Must precede the glUniform calls, which write to the program in use.
    gl::glUseProgram(program);
    GLint wvpAt = gl::glGetUniformLocation(program, "uWorldViewProj"), normalAt = gl::glGetUniformLocation(program, "uNormalMatrix");
    // Light 0 and the ambient of the device's run, folded: ambient = material x (global + light).
    float dir[3] = {-0.3f, 5, -1}, len = std::sqrt(dir[0] * dir[0] + dir[1] * dir[1] + dir[2] * dir[2]);
    // The light's direction reversed and brought to length 1: the length is about 5.11, which
    // gives roughly (-0.06, 0.98, -0.20). The dot product in the shader is then the cosine of the
    // angle to the light.
    float lightDir[3] = {dir[0] / len, dir[1] / len, dir[2] / len};
    float g = 0x40 / 255.0f;
    // Red, for example, is 0.4 x (0.251 + 0.7), about 0.38. The material's diffuse colour is 1, so
    // the light's diffuse passes unchanged.
    float ambient[3] = {0.4f * (g + 0.7f), 0.4f * (g + 0.65f), 0.4f * (g + 0.5f)}, diffuse[3] = {0.999f, 0.9f, 0.8f};
    gl::glUniform3fv(gl::glGetUniformLocation(program, "uLightDir"), 1, lightDir);
    gl::glUniform3fv(gl::glGetUniformLocation(program, "uAmbient"), 1, ambient);
    gl::glUniform3fv(gl::glGetUniformLocation(program, "uDiffuse"), 1, diffuse);

    gl::glViewport(0, 0, Width, Height);
    gl::glEnable(GL_DEPTH_TEST);
    gl::glDepthFunc(GL_LEQUAL);
    gl::glDepthMask(GL_TRUE);
    gl::glDisable(GL_BLEND);
    gl::glEnable(GL_CULL_FACE);
    gl::glCullFace(GL_BACK);
    // Clockwise triangles are the front, as BuildMesh orders them. Meshes turned away are culled.
    gl::glFrontFace(GL_CW);
    gl::glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
    mathx::Matrix projection = Projection();
    auto count = GLsizei(s.indices.size());

    auto frame = [&](int f) {
        gl::glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        gl::glClearColor(0x20 / 255.0f, 0x30 / 255.0f, 0x40 / 255.0f, 1);
        gl::glClearDepth(1);
        gl::glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        for (const mathx::Matrix& w : Worlds(s.meshes, f)) {
            // World times projection is the whole transform, as the view is the identity.
            mathx::Matrix wvp = mathx::Multiply(w, projection);
            float normal[9];
            // The device code's own helper, so normals are turned by the same rule in both
            // pictures.
            gfx::detail::NormalMatrix(w, normal);
            // Sent without transposing: the matrices are laid out for row vectors, and OpenGL
            // reads those rows as the columns its shader needs.
            gl::glUniformMatrix4fv(wvpAt, 1, GL_FALSE, &wvp.m[0][0]);
            gl::glUniformMatrix3fv(normalAt, 1, GL_FALSE, normal);
            gl::glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_SHORT, nullptr);
        }
        // What the device's present does: the picture to the window, then the swap.
        gl::glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        gl::glClear(GL_COLOR_BUFFER_BIT);
        gl::glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
        // Source and target have the same size, so the copy is one pixel to one.
        gl::glBlitFramebuffer(0, 0, Width, Height, 0, 0, Width, Height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
        SDL_GL_SwapWindow(plat::detail::MainSdlWindow());
        gl::glFinish();
    };
    Timing ms = TimeFrames(s.frames, frame);
    CaptureFrame("plain");
    return ms;
}

} // namespace

// Builds the scene, opens the window and device, runs the chosen paths and prints the results. The
// plain path needs the device as well, because it uses the OpenGL context made for it.
int main(int argc, char** argv)
{
    Scene s;
    s.meshes = argc > 1 ? std::atoi(argv[1]) : 200;
    s.frames = argc > 2 ? std::atoi(argv[2]) : 300;
    s.grid = argc > 3 ? std::atoi(argv[3]) : 12;
    BuildMesh(s.grid, s.vertices, s.indices);
    if (!plat::CreateMainWindow("Orvanel device benchmark", Width, Height, false))
        return 1;
    gfx::System* system = gfx::System::Create();
    gfx::PresentParameters params;
    params.backBufferWidth = Width;
    params.backBufferHeight = Height;
    params.backBufferFormat = gfx::Format::X8R8G8B8;
    params.backBufferCount = 1;
    params.enableAutoDepthStencil = true;
    params.autoDepthStencilFormat = gfx::Format::D24S8;
    gfx::Device* device = nullptr;
    if (!system || system->CreateDevice(true, params, &device) != gfx::Ok) {
        std::fprintf(stderr, "no device\n");
        return 1;
    }
    std::printf("%d meshes of %zu triangles (%zu vertices), %d frames at %d x %d, renderer %s\n", s.meshes,
                s.indices.size() / 3, s.vertices.size(), s.frames, Width, Height,
                reinterpret_cast<const char*>(gl::glGetString(GL_RENDERER)));
    // Only "device" and "plain" choose a single path; another word runs both.
    std::string which = argc > 4 ? argv[4] : "both";
    // A path not run keeps zero times, and the tests below then leave out its line and the ratio.
    Timing ours = which != "plain" ? RunDevice(device, s) : Timing{};
    // The plain run sets OpenGL behind the device's back: it comes last.
    Timing plain = which != "device" ? RunPlain(s) : Timing{};
    if (ours.wallMs > 0)
        std::printf("device:       %8.3f ms/frame (median), %8.3f ms processor time/frame\n", ours.wallMs, ours.cpuMs);
    if (plain.wallMs > 0)
        std::printf("plain OpenGL: %8.3f ms/frame (median), %8.3f ms processor time/frame\n", plain.wallMs, plain.cpuMs);
    // Above 1 the device is slower: 3 ms against 2 ms prints 1.5.
    if (ours.wallMs > 0 && plain.wallMs > 0)
        std::printf("ratio:        %8.3f                    %8.3f\n", ours.wallMs / plain.wallMs, ours.cpuMs / plain.cpuMs);
    // Taken down in reverse order of creation: the device, the system that made it, then the
    // window.
    device->Release();
    system->Release();
    plat::DestroyMainWindow();
    return 0;
}
