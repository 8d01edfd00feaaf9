#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Geometry.h"
#include "platform/engine/GlState.h"

namespace engine {

/// Where in the assets the shader files are.
inline constexpr std::string_view kShaderDirectory = "shaders/";

struct ShaderSource {
    /// Names the shader in the log.
    std::string_view name;
    std::string_view text;
};

/// A linked GL program and the values of its uniforms. Beside the attributes of `Attribute`, a
/// shader may declare the matrices "u_modelView" and "u_modelViewProjection", and the samplers
/// "u_texture0" to "u_texture7", which read the unit of their number.
class Program {
public:
    Program() = default;
    /// A failure is logged with the shader's name and the driver's message.
    Program(ShaderSource vertex, ShaderSource fragment);
    static Program FromFiles(std::string_view vertexFile, std::string_view fragmentFile);

    bool IsLinked() const { return m_object.Name() != 0; }

    /// -1 when the program has no such uniform; the setters ignore that location.
    int UniformLocation(std::string_view name) const;
    void SetInt(int location, int value);
    /// One to four floats, or the sixteen of a matrix.
    void SetFloats(int location, std::span<const float> values);
    /// Binds the 2-D texture of that GL name to the unit which the sampler reads.
    void SetTexture(int location, GLuint texture);

    /// Selects the program for the draws that follow, with the top of the projection stack.
    void Apply(const Matrix& modelView);

private:
    struct Uniform {
        std::string name;
        GLint glLocation = -1;
        bool isSampler = false;
        /// What GL holds, so that an unchanged value is not sent again.
        int integer = 0;
        Matrix floats{};
    };

    void FindUniforms();
    void AssignSamplers();

    gl::Object m_object;
    std::vector<Uniform> m_uniforms;
    int m_modelView = -1;
    int m_modelViewProjection = -1;
};

/// Puts a projection on top of the projection stack for as long as it lives.
class ScopedProjection {
public:
    explicit ScopedProjection(const Matrix& projection);
    ~ScopedProjection();
    ScopedProjection(const ScopedProjection&) = delete;
    ScopedProjection& operator=(const ScopedProjection&) = delete;

    /// The identity while the stack is empty.
    static const Matrix& Top();

private:
    Matrix m_below;
};

}  // namespace engine
