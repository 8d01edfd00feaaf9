/*
 * Keeps named, typed values in an array and sends them to a shader program. SetUniform and the
 * public MapName both go through the private MapName, which fixes a name's type when it is first
 * added. Entries are never removed, so a position stays valid as the set grows. Bind looks each
 * name up in the program and lets Setter choose the call that suits the type held.
 */
#include "framework/graphics/UniformData.h"

#include <cstring>

#include "framework/graphics/ITexture.h"
#include "framework/graphics/TransformBytes.h"
#include "platform/engine/Program.h"

namespace QLX {
namespace {

bool SameName(const char* a, const char* b) {
    // Equal pointers settle the common case without reading the text; strcmp needs both names to
    // be non-null.
    return a == b || std::strcmp(a, b) == 0;
}

// std::visit needs a call for each type in Value, so a new alternative there needs an overload
// here.
struct Setter {
    engine::Program& program;
    int location;

    void operator()(int value) const { program.SetInt(location, value); }
    void operator()(float value) const { program.SetFloats(location, {&value, 1}); }
    template <int N>
    void operator()(const Vector<float, N>& value) const {
        std::array<float, N> components;
        for (int i = 0; i < N; ++i) components[i] = value[i];
        program.SetFloats(location, components);
    }
    void operator()(const Transform& value) const { program.SetFloats(location, ToMatrix(value)); }
    void operator()(const ITexture* texture) const {
        // A null texture has no id to pass, so the program's uniform is left as it was.
        if (texture) program.SetTexture(location, texture->GetId());
    }
};

}  // namespace

bool UniformData::SetUniform(const char* name, const Value& value) {
    const int position = MapName(name, value);
    // A name first stored as a float refuses an int: the types must match exactly, with no
    // conversion.
    if (position < 0) return false;
    m_uniforms[position].value = value;
    return true;
}

void UniformData::Bind(engine::Program& program) const {
    for (const Uniform& uniform : m_uniforms) {
        const int location = program.UniformLocation(uniform.name);
        // A negative location means that the program has no such uniform, so one set can serve
        // programs that use only part of it.
        if (location >= 0) std::visit(Setter{program, location}, uniform.value);
    }
}

void UniformData::ForgetTexture(const ITexture* texture) {
    for (Uniform& uniform : m_uniforms) {
        ITexture** held = std::get_if<ITexture*>(&uniform.value);
        // The entry stays, with a null pointer, so that positions and the name's type are kept.
        if (held && *held == texture) *held = nullptr;
    }
}

bool UniformData::operator==(const UniformData& other) const {
    return std::equal(m_uniforms.begin(), m_uniforms.end(), other.m_uniforms.begin(),
                      other.m_uniforms.end());
}

bool UniformData::Uniform::operator==(const Uniform& other) const {
    if (!SameName(name, other.name)) return false;
    const auto* mine = std::get_if<Transform>(&value);
    const auto* theirs = std::get_if<Transform>(&other.value);
    // Transforms are compared by their bits, so 0 and -0 differ there, though they match in a
    // plain float. Values of different types are unequal.
    return mine && theirs ? SameBytes(*mine, *theirs) : value == other.value;
}

// A set holds a handful of names, which a scan finds sooner than a hash would.
int UniformData::Find(const char* name) const {
    for (int i = 0; i < m_uniforms.GetCount(); ++i) {
        if (SameName(m_uniforms[i].name, name)) return i;
    }
    return -1;
}

int UniformData::MapName(const char* name, const Value& initial) {
    if (const int position = Find(name); position >= 0) {
        return m_uniforms[position].value.index() == initial.index() ? position : -1;
    }
    m_uniforms.Push({name, initial});
    return m_uniforms.GetCount() - 1;
}

}  // namespace QLX
