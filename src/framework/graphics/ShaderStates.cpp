/*
 * Resolves a Shader to a linked program and a set of GL state through one compile-time table. Each
 * table row names a fragment file, which is turned into an index that serves both kFragmentFiles
 * and m_programs. Several shaders share a program and differ only in blending, so there are fewer
 * programs than shaders. The constructor has to fill m_programs in the order of the file list for
 * those indexes to hold.
 */
#include "framework/graphics/ShaderStates.h"

#include <algorithm>
#include <string_view>

namespace QLX {
namespace {

constexpr std::string_view kVertexFile = "default.vert";

constexpr std::array<std::string_view, ShaderStates::kProgramCount> kFragmentFiles = {
    "texture.frag",           "texturealpha.frag",      "textureaddtexture.frag",
    "textureadddiffuse.frag", "texturemodtexture.frag", "texturemoddiffuse.frag",
    "texturelit.frag",        "diffuse.frag",           "diffusealpha.frag",
    "textureopaque.frag",     "texturetransition.frag", "texturelist.frag",
};

// Alpha weighs the destination by one minus the source alpha, Additive adds the source, scaled by
// its alpha, to the full destination, and Off overwrites.
enum class Blending { Alpha, Additive, Off };

struct ShaderState {
    Shader shader;
    size_t program;
    Blending blending;

    // The file name becomes its position in kFragmentFiles: "texturelit.frag" gives 6. A name that
    // is not listed makes std::find return the end, so the index is 12, which StatesAreSound turns
    // into a compile error.
    constexpr ShaderState(Shader forShader, std::string_view file, Blending mode = Blending::Alpha)
        : shader(forShader),
          program(std::find(kFragmentFiles.begin(), kFragmentFiles.end(), file) -
                  kFragmentFiles.begin()),
          blending(mode) {}
};

// Rows must stand in the order of the Shader enum, since StateOf indexes by value. A missing row
// does not compile either, as ShaderState has no default constructor.
constexpr std::array<ShaderState, kShaderCount> kStates = {{
    {SHADER_DEFAULT, "texture.frag"},
    {SHADER_TEXTURE, "texture.frag"},
    {SHADER_TEXTURE_ADDITIVE, "texture.frag", Blending::Additive},
    {SHADER_TEXTURE_OPAQUE, "textureopaque.frag", Blending::Off},
    {SHADER_TEXTURE_ALPHA, "texturealpha.frag"},
    {SHADER_TEXTURE_LIT, "texturelit.frag"},
    {SHADER_TEXTURE_LIST, "texturelist.frag"},
    {SHADER_DIFFUSE_ALPHA, "diffusealpha.frag"},
    {SHADER_DIFFUSE_ALPHA_ADDITIVE, "diffusealpha.frag", Blending::Additive},
    {SHADER_DIFFUSE, "diffuse.frag"},
    {SHADER_DIFFUSE_ADDITIVE, "diffuse.frag", Blending::Additive},
    {SHADER_DIFFUSE_OPAQUE, "diffuse.frag", Blending::Off},
    {SHADER_TEXTURE_ADD_TEXTURE, "textureaddtexture.frag"},
    {SHADER_TEXTURE_ADD_DIFFUSE, "textureadddiffuse.frag"},
    {SHADER_TEXTURE_MOD_TEXTURE, "texturemodtexture.frag"},
    {SHADER_TEXTURE_MOD_DIFFUSE, "texturemoddiffuse.frag"},
    {SHADER_TEXTURE_MOD_TEXTURE_ADDITIVE, "texturemodtexture.frag", Blending::Additive},
    {SHADER_TEXTURE_MOD_DIFFUSE_ADDITIVE, "texturemoddiffuse.frag", Blending::Additive},
    {SHADER_TEXTURE_TRANSITION, "texturetransition.frag"},
}};

constexpr bool StatesAreSound() {
    for (size_t i = 0; i < kStates.size(); ++i) {
        const ShaderState& state = kStates[i];
        if (state.shader != static_cast<Shader>(i)) return false;
        if (state.program >= kFragmentFiles.size()) return false;
    }
    return true;
}
static_assert(StatesAreSound(), "States follow the order of Shader and name a listed file");

// There is no range check: the value must be one of the shaders that have a row in kStates.
const ShaderState& StateOf(Shader shader) {
    return kStates[static_cast<size_t>(shader)];
}

}  // namespace

ShaderStates::ShaderStates() {
    // A program that fails still takes its slot, so the indexes of the others stay right;
    // AreAllLinked tells of the failure afterwards.
    for (size_t i = 0; i < m_programs.size(); ++i) {
        m_programs[i] = engine::Program::FromFiles(kVertexFile, kFragmentFiles[i]);
    }
}

engine::Program& ShaderStates::GetProgram(Shader shader) {
    return m_programs[StateOf(shader).program];
}

engine::gl::RenderState ShaderStates::GetRenderState(Shader shader, DEPTHTEST depthTest) {
    const Blending blending = StateOf(shader).blending;
    // With blending off this still yields GL_ONE_MINUS_SRC_ALPHA, which has no effect because GL
    // ignores the factors then.
    const GLenum destination = blending == Blending::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA;
    // Without the test GL writes no depth either, whatever the write flag says.
    return {.frontFace = GL_CW,
            .culling = true,
            .blending = blending != Blending::Off,
            .sourceFactor = GL_SRC_ALPHA,
            .destinationFactor = destination,
            .depthTest = depthTest != DEPTHTEST_NONE,
            .depthWrite = depthTest != DEPTHTEST_READONLY,
            .depthFunction = GL_LEQUAL};
}

bool ShaderStates::AreAllLinked() const {
    return std::all_of(m_programs.begin(), m_programs.end(),
                       [](const engine::Program& program) { return program.IsLinked(); });
}

}  // namespace QLX
