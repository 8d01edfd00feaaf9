#pragma once

#include <variant>

#include "framework/core/Array.h"
#include "framework/core/Transform.h"
#include "framework/core/Vector.h"

namespace engine {
class Program;
}

namespace QLX {

class ITexture;

/// A set of named shader uniforms. It only grows. Names are not copied, so that assigning one set
/// to another allocates nothing: they must outlive the set and its copies, as literals do.
class UniformData {
public:
    using Value = std::variant<int, float, Vec2, Vec3, Vec4, Transform, ITexture*>;

    /// False, with nothing changed, when the name is in use for another type.
    bool SetUniform(const char* name, const Value& value);
    /// The position of the name in the set, where a new name is added with a default value.
    /// -1 when it is in use for another type.
    template <typename T>
    int MapName(const char* name) {
        return MapName(name, Value(std::in_place_type<T>));
    }
    /// Null when the set has no `T` of that name.
    template <typename T>
    const T* GetUniform(const char* name) const {
        const int position = Find(name);
        return position < 0 ? nullptr : std::get_if<T>(&m_uniforms[position].value);
    }
    int GetCount() const { return m_uniforms.GetCount(); }

    /// Hands `program` the values of the names that it declares.
    void Bind(engine::Program& program) const;
    void ForgetTexture(const ITexture* texture);

    /// The same names with the same values in the same order. A NaN equals nothing.
    bool operator==(const UniformData& other) const;

private:
    struct Uniform {
        const char* name = nullptr;
        Value value;

        bool operator==(const Uniform& other) const;
    };

    int Find(const char* name) const;
    int MapName(const char* name, const Value& initial);

    Array<Uniform> m_uniforms;
};

}  // namespace QLX
