#pragma once

#include <array>

#include "framework/graphics/RenderState.h"
#include "platform/engine/GlState.h"
#include "platform/engine/Program.h"

namespace QLX {

/// The program and the GL state that each `Shader` stands for.
class ShaderStates {
public:
    static constexpr int kProgramCount = 12;

    /// Compiles the programs from the assets.
    ShaderStates();

    engine::Program& GetProgram(Shader shader);
    static engine::gl::RenderState GetRenderState(Shader shader, DEPTHTEST depthTest);

    /// False when a shader file was missing or did not compile.
    bool AreAllLinked() const;

private:
    std::array<engine::Program, kProgramCount> m_programs;
};

}  // namespace QLX
