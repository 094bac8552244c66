/*
 * Turns a ProgramKey, the set of fixed-function choices that alter shader text, into a linked
 * OpenGL program. ProgramCache::Get packs the key into 64 bits and looks it up; on a miss it
 * assembles vertex and fragment GLSL, compiles and links them, and notes the uniform locations for
 * the draw code. Matrices, material, lights and the alpha reference stay out of the text and
 * arrive as uniforms or through the Lighting block. Failures are cached as well, with id 0.
 * Building and clearing both need a current OpenGL context.
 */
#include "platform/gfx/FixedFunctionProgram.h"

#include "platform/gfx/GlFunctions.h"
#include "platform/gfx/Types.h"

#include <cstdio>
#include <string>

namespace gfx::detail {

using namespace gl;

namespace {

// Matrices arrive as the row-vector memory the game keeps: "m * v" in GLSL then applies
// them as the game means, so no matrix is transposed anywhere.
const char* const kVertexCommon = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aTexCoord;
uniform mat4 uWorldViewProj;
uniform vec3 uScreen; // the pixel-centre shift (clip units) and the y flip of texture targets
out vec4 vDiffuse;
out vec2 vTexCoord;
#ifdef SPECULAR
out vec3 vSpecular;
#endif
)";

// The block is 5 + 1 + 1 + 40 = 47 four-component slots, 752 bytes under std140, and the code that
// fills it must match this order exactly. Each light takes 5 slots, so there is room for 8: light
// 2 starts at slot 10 and its diffuse colour is at 12.
const char* const kVertexLighting = R"(
uniform mat4 uWorldView;
uniform mat3 uNormalMatrix;
// Changes seldom, and is the same for every program: a buffer of its own, so the
// uniforms a draw changes stay few.
layout(std140) uniform Lighting {
    vec4 uMaterial[5]; // diffuse, ambient, specular, emissive, (power)
    vec4 uAmbient;
    ivec4 uCounts;     // x: point lights
    // Per light, in view space: position or direction towards the light (w: range),
    // attenuation, diffuse, specular, ambient. Directional lights first.
    vec4 uLights[40];
};

vec3 gAmbient, gDiffuse, gSpecular;

// One light's share, attenuated, with l the unit vector towards it. Selects rather than
// branches: the compiler has less to do and the vertices run in lock-step anyway.
void AddLight(int b, vec3 n, vec3 toEye, vec3 l, float att)
{
    float nl = dot(n, l);
    float facing = nl > 0.0 ? att : 0.0;
    gAmbient += uLights[b + 4].rgb * att;
    gDiffuse += uLights[b + 2].rgb * (nl * facing);
#ifdef SPECULAR
    vec3 h = toEye + l;
    float hl = length(h);
    float nh = hl > 0.0 ? max(dot(n, h) / hl, 0.0) : 0.0;
    float power = uMaterial[4].x;
    float term = power > 0.0 ? pow(nh, power) : (nh > 0.0 ? 1.0 : 0.0);
    gSpecular += uLights[b + 3].rgb * (term * facing);
#endif
}
)";

// The pixel shift is scaled by w so that it survives the perspective divide, and it precedes the y
// flip, so it is flipped too. With w = 1, depth 0 becomes -1 and depth 1 stays 1. The number of
// directional lights is fixed in the text, while the point light count is read from uCounts.
// Attenuation (1, 0, 0.25) at distance 2 gives den = 2 and att = 0.5. toEye is zero in the plain
// case because only specular uses it.
const char* const kVertexMain = R"(
void main()
{
    vec4 clip = uWorldViewProj * vec4(aPosition, 1.0);
    clip.xy += uScreen.xy * clip.w;
    clip.y *= uScreen.z;
    clip.z = 2.0 * clip.z - clip.w; // depth 0..1 into OpenGL's -1..1
    gl_Position = clip;
    vTexCoord = aTexCoord;
#ifdef LIGHTING
#if defined(SPECULAR) || defined(POINT_LIGHTS)
    vec3 p = (uWorldView * vec4(aPosition, 1.0)).xyz;
    float eyeDistance = length(p);
    vec3 toEye = eyeDistance > 0.0 ? -p / eyeDistance : vec3(0.0, 0.0, -1.0);
#else
    vec3 toEye = vec3(0.0);
#endif
    vec3 n = uNormalMatrix * aNormal; // not renormalised, as the fixed pipeline does by default
#ifdef DIFFUSE_FROM_VERTEX
    vec4 md = aColor;
#else
    vec4 md = uMaterial[0];
#endif
    gAmbient = uAmbient.rgb;
    gDiffuse = vec3(0.0);
    gSpecular = vec3(0.0);
    for (int i = 0; i < DIRECTIONAL_LIGHTS; ++i)
        AddLight(i * 5, n, toEye, uLights[i * 5].xyz, 1.0);
#ifdef POINT_LIGHTS
    for (int i = DIRECTIONAL_LIGHTS; i < DIRECTIONAL_LIGHTS + uCounts.x; ++i) {
        int b = i * 5;
        vec3 d = uLights[b].xyz - p;
        float dist = length(d);
        vec3 k = uLights[b + 1].xyz;
        float den = k.x + k.y * dist + k.z * dist * dist;
        // Nothing at all beyond the range.
        float att = dist <= uLights[b].w ? (den > 0.0 ? 1.0 / den : 1.0) : 0.0;
        AddLight(b, n, toEye, dist > 0.0 ? d / dist : vec3(0.0), att);
    }
#endif
    vDiffuse = vec4(clamp(uMaterial[3].rgb + uMaterial[1].rgb * gAmbient + md.rgb * gDiffuse, 0.0, 1.0),
                    clamp(md.a, 0.0, 1.0));
#ifdef SPECULAR
    vSpecular = clamp(uMaterial[2].rgb * gSpecular, 0.0, 1.0);
#endif
#else
    vDiffuse = aColor;
#endif
}
)";

const char* const kFragmentCommon = R"(
in vec4 vDiffuse;
in vec2 vTexCoord;
uniform sampler2D uTexture;
uniform float uAlphaRef; // 0..255
out vec4 oColor;
)";

// Stage 0: the current colour is the diffuse.
std::string Arg(uint8_t arg, const char* swizzle) { return std::string(arg == ArgTexture ? "tex" : "vDiffuse") + swizzle; }

// Returns a GLSL expression, not a value. The swizzle makes one function serve both channels:
// ".rgb" yields a vec3 and ".a" a float, and clamp accepts either. OpModulate2x of texture and
// diffuse with ".rgb" gives "clamp(2.0 * tex.rgb * vDiffuse.rgb, 0.0, 1.0)".
std::string Combine(uint8_t op, uint8_t a1, uint8_t a2, bool textured, const char* swizzle)
{
    if (!textured)
        return std::string("vDiffuse") + swizzle; // no texture: the diffuse (or lit) colour alone
    std::string x = Arg(a1, swizzle), y = Arg(a2, swizzle);
    switch (op) {
    case OpDisable: return std::string("vDiffuse") + swizzle;
    case OpSelectArg1: return x;
    case OpSelectArg2: return y;
    case OpModulate2x: return "clamp(2.0 * " + x + " * " + y + ", 0.0, 1.0)";
    case OpModulate4x: return "clamp(4.0 * " + x + " * " + y + ", 0.0, 1.0)";
    case OpAdd: return "clamp(" + x + " + " + y + ", 0.0, 1.0)";
    // Plain modulate, and also the fallback for an operation not listed above.
    default: return x + " * " + y;
    }
}

// Gives the condition under which a pixel is kept; FragmentSource negates it to discard.
const char* CompareExpression(uint8_t func)
{
    switch (func) {
    case CmpNever: return "false";
    case CmpLess: return "a8 < uAlphaRef";
    case CmpEqual: return "a8 == uAlphaRef";
    case CmpLessEqual: return "a8 <= uAlphaRef";
    case CmpGreater: return "a8 > uAlphaRef";
    case CmpNotEqual: return "a8 != uAlphaRef";
    case CmpGreaterEqual: return "a8 >= uAlphaRef";
    default: return "true";
    }
}

std::string FragmentSource(const ProgramKey& k)
{
    std::string s = "#version 330 core\n";
    s += kFragmentCommon;
    // A specular key must also be a lit one: the vertex shader writes vSpecular only when both are
    // set, and an input with no matching output fails to link.
    if (k.specular)
        s += "in vec3 vSpecular;\n";
    s += "void main()\n{\n";
    // tex is declared only here, and Combine mentions it only under the same flag, so the text
    // never uses an undeclared name.
    if (k.textured)
        s += "    vec4 tex = texture(uTexture, vTexCoord);\n";
    s += "    vec3 color = " + Combine(k.colorOp, k.colorArg1, k.colorArg2, k.textured, ".rgb") + ";\n";
    s += "    float alpha = " + Combine(k.alphaOp, k.alphaArg1, k.alphaArg2, k.textured, ".a") + ";\n";
    if (k.specular)
        s += "    color = min(color + vSpecular, vec3(1.0)); // after the texture stage\n";
    // Without a test, or with one that passes everything, no discard is written at all. Otherwise
    // alpha is rounded to a byte: 0.5 gives floor(128.0) = 128, which passes "greater or equal"
    // against a reference of 128.
    if (k.alphaFunc != 0 && k.alphaFunc != CmpAlways) {
        // The reference is compared with the pixel's alpha as a byte.
        s += "    float a8 = floor(alpha * 255.0 + 0.5);\n";
        s += std::string("    if (!(") + CompareExpression(k.alphaFunc) + "))\n        discard;\n";
    }
    s += "    oColor = vec4(color, alpha);\n}\n";
    return s;
}

std::string VertexSource(const ProgramKey& k)
{
    // #version has to come first, and the defines must precede the shared pieces, whose #ifdef
    // lines read them.
    std::string s = "#version 330 core\n";
    if (k.lighting)
        s += "#define LIGHTING 1\n";
    if (k.lighting && k.diffuseFromVertex)
        s += "#define DIFFUSE_FROM_VERTEX 1\n";
    if (k.lighting && k.specular)
        s += "#define SPECULAR 1\n";
    // The count becomes a constant loop bound, so each number of directional lights is a program
    // of its own.
    s += "#define DIRECTIONAL_LIGHTS " + std::to_string(k.directionalLights) + "\n";
    if (k.lighting && k.pointLights)
        s += "#define POINT_LIGHTS 1\n";
    s += kVertexCommon;
    if (k.lighting)
        s += kVertexLighting;
    s += kVertexMain;
    return s;
}

// Returns 0 on failure, after printing the driver's log and deleting the shader, so the caller has
// nothing to clean up.
uint32_t Compile(uint32_t type, const std::string& source)
{
    GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        std::fprintf(stderr, "gfx: shader refused: %s\n", log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

// Each field has its own bits, so different keys give different numbers as long as values fit
// their masks; a directional count of 16 would pack like 0. Lighting, textured, colorOp 4 and two
// directional lights give 1 + 8 + 0x400 + (2 << 32) = 0x200000409. A field that affects the shader
// text must be added here too, or two different programs would share one entry.
uint64_t ProgramKey::Packed() const
{
    uint64_t k = 0;
    k |= uint64_t(lighting) << 0;
    k |= uint64_t(diffuseFromVertex) << 1;
    k |= uint64_t(specular) << 2;
    k |= uint64_t(textured) << 3;
    k |= uint64_t(alphaFunc & 0xF) << 4;
    k |= uint64_t(colorOp & 0x1F) << 8;
    k |= uint64_t(colorArg1 & 7) << 13;
    k |= uint64_t(colorArg2 & 7) << 16;
    k |= uint64_t(alphaOp & 0x1F) << 19;
    k |= uint64_t(alphaArg1 & 7) << 24;
    k |= uint64_t(alphaArg2 & 7) << 27;
    // Widening to 64 bits before the shift matters here: shifting a 32-bit value by 32 is
    // undefined.
    k |= uint64_t(directionalLights & 0xF) << 32;
    k |= uint64_t(pointLights) << 36;
    return k;
}

ProgramCache::ProgramCache() = default;
ProgramCache::~ProgramCache() { Clear(); }

// Frees the Program objects as well, so every pointer Get has returned is dead afterwards.
void ProgramCache::Clear()
{
    for (auto& [key, program] : programs_)
        if (program->id)
            glDeleteProgram(program->id);
    programs_.clear();
}

Program* ProgramCache::Get(const ProgramKey& key)
{
    uint64_t packed = key.Packed();
    auto found = programs_.find(packed);
    // An entry with id 0 is an earlier failure: it returns null at once instead of compiling and
    // printing the log on every draw.
    if (found != programs_.end())
        return found->second->id ? found->second.get() : nullptr;

    auto program = std::make_unique<Program>();
    program->lighting = key.lighting;
    // Both stages are compiled even if the first fails, so one run prints both logs.
    GLuint vs = Compile(GL_VERTEX_SHADER, VertexSource(key));
    GLuint fs = Compile(GL_FRAGMENT_SHADER, FragmentSource(key));
    if (vs && fs) {
        GLuint id = glCreateProgram();
        glAttachShader(id, vs);
        glAttachShader(id, fs);
        glLinkProgram(id);
        GLint ok = 0;
        glGetProgramiv(id, GL_LINK_STATUS, &ok);
        if (ok) {
            program->id = id;
        } else {
            char log[2048] = {};
            glGetProgramInfoLog(id, sizeof log, nullptr, log);
            std::fprintf(stderr, "gfx: program refused: %s\n", log);
            glDeleteProgram(id);
        }
    }
    // While attached to a linked program a shader is only marked for deletion and goes when the
    // program does; after a failure this frees it.
    if (vs)
        glDeleteShader(vs);
    if (fs)
        glDeleteShader(fs);

    // Taken before the move empties program. The map holds owning pointers, so this address stays
    // good as the map grows.
    Program* p = program.get();
    // Stored before the id is checked, which is how a failure gets remembered.
    programs_.emplace(packed, std::move(program));
    if (!p->id)
        return nullptr;
    // Yields -1 for a uniform the linker dropped, and OpenGL ignores uploads to -1.
    auto loc = [&](const char* name) { return glGetUniformLocation(p->id, name); };
    p->worldViewProj = loc("uWorldViewProj");
    p->screen = loc("uScreen");
    p->worldView = loc("uWorldView");
    p->normalMatrix = loc("uNormalMatrix");
    // An unlit program has no such block and gives GL_INVALID_INDEX, which must not be passed on
    // to the binding call.
    GLuint block = glGetUniformBlockIndex(p->id, "Lighting");
    if (block != GL_INVALID_INDEX)
        glUniformBlockBinding(p->id, block, LightingBinding);
    p->alphaRef = loc("uAlphaRef");
    // uTexture keeps its linked value 0: stage 0 samples unit 0.
    return p;
}

} // namespace gfx::detail
