#pragma once

#include "framework/core/Array.h"

template <typename T>
struct KeyFrame {
    float t = 0;
    T value{};
};

/// Key frames of a number or a vector, added in rising time.
template <typename Key>
class KeyTrack {
public:
    using Value = decltype(Key::value);

    bool IsEmpty() const { return m_keys.IsEmpty(); }
    void Add(float t, const Value& value) { m_keys.Push({t, value}); }
    /// Keeps the storage.
    void Clear() { m_keys.RemoveAll(); }
    void Reserve(int keys) { m_keys.EnsureCapacity(keys); }

    /// The first value holds before its key, and the last segment goes on past the last key. The
    /// track must not be empty.
    Value Evaluate(float t) const {
        const int last = m_keys.GetCount() - 1;
        int i = 0;
        while (i + 1 < last && t > m_keys[i + 1].t) ++i;
        if (last == 0 || t < m_keys[i].t) return m_keys[i].value;

        const Key& from = m_keys[i];
        const Key& to = m_keys[i + 1];
        if (from.t == to.t) return to.value;
        return from.value + (to.value - from.value) * ((t - from.t) / (to.t - from.t));
    }

private:
    QLX::Array<Key> m_keys;
};
