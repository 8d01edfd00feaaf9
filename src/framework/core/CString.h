#pragma once

#include <algorithm>
#include <cstdarg>

#include "framework/core/Array.h"

namespace QLX {

/// A view of characters that somebody else owns. They need no terminator.
template <typename T>
struct StringHelper {
    const T* text = nullptr;
    int length = 0;

    /// Views a terminated text; null is the empty text.
    static StringHelper Of(const T* terminated);

    /// Returns the position behind the copy.
    T* AppendTo(T* destination) const { return std::copy_n(text, length, destination); }

    bool operator==(const StringHelper& other) const {
        return std::equal(text, text + length, other.text, other.text + other.length);
    }
};

/// What adding strings gives: views of the terms, joined with one allocation when a `CString` is
/// made from them. It must not outlive the statement that made it.
template <typename T, typename A = StringHelper<T>, typename B = StringHelper<T>>
struct StringExpression {
    A left;
    B right;
    int length = left.length + right.length;

    T* AppendTo(T* destination) const { return right.AppendTo(left.AppendTo(destination)); }

    auto operator+(StringHelper<T> next) const {
        return StringExpression<T, StringExpression>{*this, next};
    }
    auto operator+(const T* next) const { return *this + StringHelper<T>::Of(next); }
};

/// A terminated string of `char` or `wchar_t` (one code point a character). Its buffer never
/// shrinks, so a string that is assigned to again and again stops allocating. Wherever a text is
/// taken, null is the empty text.
template <typename T>
class CString {
public:
    using View = StringHelper<T>;

    CString() = default;
    CString(const T* text) { *this = text; }
    CString(const T* text, int length) { *this = View{text, length}; }
    explicit CString(View view) { *this = view; }
    /// A string of `length` NUL characters.
    CString(int length, int growStep);
    template <typename A, typename B>
    CString(const StringExpression<T, A, B>& sum) {
        m_buffer.EnsureCapacity(sum.length + 1);
        SetLength(sum.length);
        sum.AppendTo(m_buffer.GetData());
    }
    CString(const CString& other) { *this = other.GetView(); }
    CString(CString&& other) noexcept
        : m_buffer(std::move(other.m_buffer)), m_length(std::exchange(other.m_length, 0)) {}

    CString& operator=(View view);
    CString& operator=(const T* text) { return *this = View::Of(text); }
    CString& operator=(const CString& other);
    CString& operator=(CString&& other) noexcept;

    int GetLength() const { return m_length; }
    bool IsEmpty() const { return m_length == 0; }
    /// Never null.
    const T* GetString() const { return m_buffer.IsEmpty() ? kEmpty : m_buffer.GetData(); }
    View GetView() const { return {GetString(), m_length}; }
    operator View() const { return GetView(); }
    /// The characters, to be written after `SetLength`.
    T* GetBuffer() { return m_buffer.GetData(); }

    /// Index `GetLength()` reads the terminator.
    T operator[](int index) const {
        assert(index >= 0 && index <= m_length);
        return GetString()[index];
    }
    const T* begin() const { return GetString(); }
    const T* end() const { return GetString() + m_length; }

    bool operator==(const CString& other) const { return GetView() == other.GetView(); }
    bool operator==(const T* text) const { return GetView() == View::Of(text); }

    CString& operator+=(View view);
    CString& operator+=(const T* text) { return *this += View::Of(text); }
    CString& operator+=(const CString& other) { return *this += other.GetView(); }
    CString& operator+=(T character) { return *this += View{&character, 1}; }

    StringExpression<T> operator+(const CString& other) const { return {GetView(), other}; }
    StringExpression<T> operator+(const T* text) const { return {GetView(), View::Of(text)}; }
    friend StringExpression<T> operator+(const T* text, const CString& string) {
        return {View::Of(text), string};
    }

    /// Keeps the characters below `length`.
    void SetLength(int length);
    void Clear();
    /// Makes room for `length` characters ahead of need.
    void Reserve(int length) { m_buffer.EnsureCapacity(length + 1); }
    /// Inserts at `position`, or at the end when that lies beyond it. Returns the new length.
    int Insert(int position, const T* text);

    /// Formats as printf does, wide strings through `QLX::vswprintf`. Returns the length; a text
    /// that cannot be formatted gives a negative result and an empty string. No argument may point
    /// into this string.
    int Format(const T* format, ...);
    int FormatV(const T* format, va_list arguments);

    /// White space is characters 9 to 13, the space and the ideographic space.
    void Trim();
    void TrimLeft();
    void TrimRight();
    /// A narrow string changes only its ASCII letters.
    void MakeLower();

    /// Where `text` first stands at or after `start`, or -1. The empty text is never found.
    int IndexOf(int start, const T* text) const;
    /// `start` and `count` are clamped to the string, here and in `Cut`.
    CString SubString(int start, int count) const { return CString(Slice(start, count)); }
    /// Removes characters and returns them.
    CString Cut(int start, int count);
    /// Removes characters, as `Cut` does, without allocating.
    void Remove(int start, int count);

private:
    static constexpr T kEmpty[1] = {};

    View Slice(int start, int count) const;
    bool Holds(const T* text) const;
    void EnsureCells(int cells);

    Array<T> m_buffer;  ///< Empty until the string first holds something.
    int m_length = 0;
};

extern template struct StringHelper<char>;
extern template struct StringHelper<wchar_t>;
extern template class CString<char>;
extern template class CString<wchar_t>;

}  // namespace QLX
