#pragma once

#include <cstddef>
#include <type_traits>

/// XORs the bytes with the start of the save key's keystream, so a second call undoes the first.
void ApplySaveCipher(void* bytes, std::size_t count);

/// A record that is kept enciphered. This obscures its values and verifies nothing.
template <typename T>
class CipherData {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    CipherData() { Set(T{}); }

    /// Enciphers a plain record, or deciphers an enciphered one.
    static void Encrypt(T& record) { ApplySaveCipher(&record, sizeof(T)); }

    /// The plain record, in a scratch copy that every `Get` and `Set` refills.
    const T* Get() const {
        m_scratch = m_stored;
        Encrypt(m_scratch);
        return &m_scratch;
    }

    void Set(const T& record) {
        m_stored = m_scratch = record;
        Encrypt(m_stored);
    }

    /// Calls `change` with a copy of the record, and stores the copy.
    template <typename Change>
    void Edit(Change change) {
        T record = *Get();
        change(record);
        Set(record);
    }

    const T& GetEnciphered() const { return m_stored; }

    void SetEnciphered(const T& enciphered) {
        m_stored = m_scratch = enciphered;
        Encrypt(m_scratch);
    }

private:
    mutable T m_scratch;
    T m_stored;
};
