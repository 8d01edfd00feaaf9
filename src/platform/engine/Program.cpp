/*
 * Compiles and links pairs of shaders, and keeps a table of each program's active uniforms with
 * the values last sent, so that the setters can skip unchanged ones. The locations handed out are
 * indexes into that table, not GL's own. Construction fills the table, gives each sampler a
 * texture unit and looks up the two matrices, which Apply then sets from the model view and the
 * current projection. That projection is one global, which scope objects replace and put back.
 */
#include "platform/engine/Program.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/engine/Assets.h"
#include "platform/engine/GpuBuffer.h"
#include "platform/engine/Log.h"

namespace engine {
namespace {

constexpr const char* kTag = "shader";
constexpr std::string_view kNumberedSampler = "u_texture";

constexpr std::pair<Attribute, const char*> kAttributeNames[] = {
    {Attribute::Position, "a_position"},
    {Attribute::Color, "a_color"},
    {Attribute::TexCoord, "a_texCoord"},
    {Attribute::Normal, "a_normal"},
};

using DriverText = std::array<char, 1024>;

// Only the top of the stack; the values below it are held by the living ScopedProjection objects.
Matrix g_projection = kIdentity;

bool CompileInto(GLuint program, GLenum stage, ShaderSource source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.text.data();
    // The length is passed because a string_view need not end in a null.
    const auto length = static_cast<GLint>(source.text.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) {
        glAttachShader(program, shader);
    } else {
        DriverText message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        Log(LogLevel::Error, kTag, "%s does not compile: %s", std::string(source.name).c_str(),
            message.data());
    }
    // GL keeps an attached shader until it is detached or its program is deleted, so this only
    // gives up our hold on it. A shader that failed to compile was never attached and goes at
    // once.
    glDeleteShader(shader);
    return compiled;
}

bool Link(GLuint program, std::string_view name) {
    for (const auto& [attribute, attributeName] : kAttributeNames) {
        // A binding takes effect at the next link, so all of them must come before it.
        glBindAttribLocation(program, static_cast<GLuint>(attribute), attributeName);
    }
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        DriverText message{};
        glGetProgramInfoLog(program, message.size(), nullptr, message.data());
        Log(LogLevel::Error, kTag, "%s does not link: %s", std::string(name).c_str(),
            message.data());
    }
    return linked;
}

std::optional<std::string> ReadShader(std::string_view file) {
    const std::string path = std::string(kShaderDirectory).append(file);
    if (const auto bytes = ReadAsset(path)) return std::string(bytes->begin(), bytes->end());
    Log(LogLevel::Error, kTag, "%s is missing from the assets", path.c_str());
    return std::nullopt;
}

/// The unit that a sampler's name asks for, or -1.
int NumberedUnit(std::string_view name) {
    // The name must be exactly 10 characters long: "u_texture3" passes and gives 3, while
    // "u_texture12", with 11, counts as an ordinary name.
    if (name.size() != kNumberedSampler.size() + 1 || !name.starts_with(kNumberedSampler)) {
        return -1;
    }
    const int unit = name.back() - '0';
    return unit >= 0 && unit < gl::kTextureUnits ? unit : -1;
}

}  // namespace

Program::Program(ShaderSource vertex, ShaderSource fragment) {
    // Held in a local until the link succeeds, so that an early return leaves m_object empty and
    // IsLinked false.
    gl::Object program(gl::Object::Kind::Program);
    if (!CompileInto(program.Name(), GL_VERTEX_SHADER, vertex)) return;
    if (!CompileInto(program.Name(), GL_FRAGMENT_SHADER, fragment)) return;
    if (!Link(program.Name(), fragment.name)) return;

    // Must precede the calls below: they query GL through m_object, and SetInt ignores a program
    // that is not linked.
    m_object = std::move(program);
    FindUniforms();
    AssignSamplers();
    m_modelView = UniformLocation("u_modelView");
    m_modelViewProjection = UniformLocation("u_modelViewProjection");
}

Program Program::FromFiles(std::string_view vertexFile, std::string_view fragmentFile) {
    const std::optional<std::string> vertex = ReadShader(vertexFile);
    const std::optional<std::string> fragment = ReadShader(fragmentFile);
    // Both files are read before this test, so that when both are missing, both are logged.
    if (!vertex || !fragment) return {};
    return {{vertexFile, *vertex}, {fragmentFile, *fragment}};
}

int Program::UniformLocation(std::string_view name) const {
    for (size_t i = 0; i < m_uniforms.size(); ++i) {
        if (m_uniforms[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

void Program::SetInt(int location, int value) {
    if (location < 0 || !IsLinked()) return;
    Uniform& uniform = m_uniforms[location];
    // The stored value starts at 0, as GL's does after linking, so a first value of 0 needs no
    // call.
    if (std::exchange(uniform.integer, value) == value) return;
    // glUniform calls act on the program in use, so this one has to be selected first.
    gl::UseProgram(m_object.Name());
    glUniform1i(uniform.glLocation, value);
}

void Program::SetFloats(int location, std::span<const float> values) {
    if (location < 0 || !IsLinked()) return;
    Uniform& uniform = m_uniforms[location];
    if (values.size() > uniform.floats.size()) return;
    // Compares just as many floats as were given. An empty span counts as equal and returns here,
    // so the switch never sees a size of 0.
    if (std::equal(values.begin(), values.end(), uniform.floats.begin())) return;
    std::copy(values.begin(), values.end(), uniform.floats.begin());

    gl::UseProgram(m_object.Name());
    const float* floats = uniform.floats.data();
    switch (values.size()) {
        case 1: glUniform1fv(uniform.glLocation, 1, floats); break;
        case 2: glUniform2fv(uniform.glLocation, 1, floats); break;
        case 3: glUniform3fv(uniform.glLocation, 1, floats); break;
        case 4: glUniform4fv(uniform.glLocation, 1, floats); break;
        default: glUniformMatrix4fv(uniform.glLocation, 1, GL_FALSE, floats); break;
    }
}

void Program::SetTexture(int location, GLuint texture) {
    if (location < 0 || !m_uniforms[location].isSampler) return;
    // A sampler's integer value is the unit it reads, as set by AssignSamplers or a later SetInt.
    const int unit = m_uniforms[location].integer;
    if (unit >= 0 && unit < gl::kTextureUnits) gl::BindTexture(unit, texture);
}

void Program::Apply(const Matrix& modelView) {
    gl::UseProgram(m_object.Name());
    SetFloats(m_modelView, modelView);
    // The product is worked out on each call, but SetFloats sends it only when the model view or
    // the projection has changed it.
    SetFloats(m_modelViewProjection, Concatenate(modelView, ScopedProjection::Top()));
}

void Program::FindUniforms() {
    GLint count = 0;
    glGetProgramiv(m_object.Name(), GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        DriverText name{};
        GLint elements = 0;
        GLenum type = 0;
        glGetActiveUniform(m_object.Name(), i, name.size(), nullptr, &elements, &type, name.data());
        // The position in this vector becomes the location that callers hold, so entries must not
        // be reordered or removed later.
        m_uniforms.push_back({.name = name.data(),
                              .glLocation = glGetUniformLocation(m_object.Name(), name.data()),
                              .isSampler = type == GL_SAMPLER_2D || type == GL_SAMPLER_CUBE});
    }
}

void Program::AssignSamplers() {
    // Samplers of other names count down from the last unit, out of the numbered ones' way.
    int spareUnit = gl::kTextureUnits - 1;
    for (size_t i = 0; i < m_uniforms.size(); ++i) {
        if (!m_uniforms[i].isSampler) continue;
        const int unit = NumberedUnit(m_uniforms[i].name);
        // With 8 units, samplers named "u_texture0", "a" and "b" would read units 0, 7 and 6. Once
        // the spare units run out, the remaining samplers share unit 0.
        SetInt(static_cast<int>(i), unit >= 0 ? unit : std::max(0, spareUnit--));
    }
}

// Keeps the replaced projection for the destructor to restore, so scopes must end in the reverse
// order of their creation, as nested local variables do.
ScopedProjection::ScopedProjection(const Matrix& projection)
    : m_below(std::exchange(g_projection, projection)) {}

ScopedProjection::~ScopedProjection() {
    g_projection = m_below;
}

const Matrix& ScopedProjection::Top() {
    return g_projection;
}

}  // namespace engine
