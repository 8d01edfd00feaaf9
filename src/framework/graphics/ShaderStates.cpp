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

enum class Blending { Alpha, Additive, Off };

struct ShaderState {
    Shader shader;
    size_t program;
    Blending blending;

    constexpr ShaderState(Shader forShader, std::string_view file, Blending mode = Blending::Alpha)
        : shader(forShader),
          program(std::find(kFragmentFiles.begin(), kFragmentFiles.end(), file) -
                  kFragmentFiles.begin()),
          blending(mode) {}
};

constexpr std::array<ShaderState, kShaderCount> kStates = {{
    {Shader::Default, "texture.frag"},
    {Shader::Texture, "texture.frag"},
    {Shader::TextureAdditive, "texture.frag", Blending::Additive},
    {Shader::TextureOpaque, "textureopaque.frag", Blending::Off},
    {Shader::TextureAlpha, "texturealpha.frag"},
    {Shader::TextureLit, "texturelit.frag"},
    {Shader::TextureList, "texturelist.frag"},
    {Shader::DiffuseAlpha, "diffusealpha.frag"},
    {Shader::DiffuseAlphaAdditive, "diffusealpha.frag", Blending::Additive},
    {Shader::Diffuse, "diffuse.frag"},
    {Shader::DiffuseAdditive, "diffuse.frag", Blending::Additive},
    {Shader::DiffuseOpaque, "diffuse.frag", Blending::Off},
    {Shader::TextureAddTexture, "textureaddtexture.frag"},
    {Shader::TextureAddDiffuse, "textureadddiffuse.frag"},
    {Shader::TextureModTexture, "texturemodtexture.frag"},
    {Shader::TextureModDiffuse, "texturemoddiffuse.frag"},
    {Shader::TextureModTextureAdditive, "texturemodtexture.frag", Blending::Additive},
    {Shader::TextureModDiffuseAdditive, "texturemoddiffuse.frag", Blending::Additive},
    {Shader::TextureTransition, "texturetransition.frag"},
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

const ShaderState& StateOf(Shader shader) {
    return kStates[static_cast<size_t>(shader)];
}

}  // namespace

ShaderStates::ShaderStates() {
    for (size_t i = 0; i < m_programs.size(); ++i) {
        m_programs[i] = engine::Program::FromFiles(kVertexFile, kFragmentFiles[i]);
    }
}

engine::Program& ShaderStates::GetProgram(Shader shader) {
    return m_programs[StateOf(shader).program];
}

engine::gl::RenderState ShaderStates::GetRenderState(Shader shader, DepthTest depthTest) {
    const Blending blending = StateOf(shader).blending;
    const GLenum destination = blending == Blending::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA;
    // Without the test GL writes no depth either, whatever the write flag says.
    return {.frontFace = GL_CW,
            .culling = true,
            .blending = blending != Blending::Off,
            .sourceFactor = GL_SRC_ALPHA,
            .destinationFactor = destination,
            .depthTest = depthTest != DepthTest::None,
            .depthWrite = depthTest != DepthTest::ReadOnly,
            .depthFunction = GL_LEQUAL};
}

bool ShaderStates::AreAllLinked() const {
    return std::all_of(m_programs.begin(), m_programs.end(),
                       [](const engine::Program& program) { return program.IsLinked(); });
}

}  // namespace QLX
