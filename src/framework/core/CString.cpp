/*
 * Implements a growable, zero-terminated string for narrow and wide characters on top of `Array`.
 * The array's count is the number of usable cells and never shrinks while the string is edited;
 * `m_length` is the text length, with the terminator at that index. Most edits end in `SetLength`,
 * which makes room and writes the terminator. A string that was never filled may have no cells at
 * all.
 */
#include "framework/core/CString.h"

#include <cstdio>
#include <cstring>
#include <cwchar>
#include <functional>

#include "framework/core/Math.h"
#include "framework/core/StringUtil.h"

namespace QLX {
namespace {

/// The wide formatter fails alike on a short buffer and on a bad format, so growth has to end.
constexpr int kMaxGuessedCells = 4096;

int LengthOf(const char* text) {
    return static_cast<int>(std::strlen(text));
}

int LengthOf(const wchar_t* text) {
    return static_cast<int>(std::wcslen(text));
}

int Print(char* buffer, int cells, const char* format, va_list arguments) {
    return std::vsnprintf(buffer, cells, format, arguments);
}

int Print(wchar_t* buffer, int cells, const wchar_t* format, va_list arguments) {
    return QLX::vswprintf(buffer, cells, format, arguments);
}

}  // namespace

template <typename T>
StringHelper<T> StringHelper<T>::Of(const T* terminated) {
    // A null pointer gives an empty view.
    return {terminated, terminated ? LengthOf(terminated) : 0};
}

template <typename T>
CString<T>::CString(int length, int growStep) {
    m_buffer.SetGrowStep(growStep);
    // Reserves exactly the text and its terminator, before the grow step can round the size up.
    m_buffer.EnsureCapacity(length + 1);
    SetLength(length);
}

template <typename T>
CString<T>& CString<T>::operator=(View view) {
    if (view.length == 0) {
        Clear();
        return *this;
    }
    // A view of this very string needs no growth, so it stays valid; it may overlap, though.
    EnsureCells(view.length + 1);
    // Source and target can overlap: trimming "  ab" on the left moves two characters from index 2
    // to index 0.
    std::memmove(m_buffer.GetData(), view.text, view.length * sizeof(T));
    SetLength(view.length);
    return *this;
}

template <typename T>
CString<T>& CString<T>::operator=(const CString& other) {
    if (this != &other) *this = other.GetView();
    return *this;
}

template <typename T>
CString<T>& CString<T>::operator=(CString&& other) noexcept {
    m_buffer = std::move(other.m_buffer);
    // The length has to leave together with the cells, or `other` would claim text it no longer
    // has. Moving a string onto itself keeps its text.
    m_length = std::exchange(other.m_length, 0);
    return *this;
}

template <typename T>
CString<T>& CString<T>::operator+=(View view) {
    if (view.length == 0) return *this;
    // Growing could free the very characters that `view` points to, so a piece of this string is
    // copied first. The copy has its own cells, so the second call does not come back here.
    if (Holds(view.text)) return *this += CString(view);
    const int start = m_length;
    SetLength(start + view.length);
    view.AppendTo(m_buffer.GetData() + start);
    return *this;
}

template <typename T>
void CString<T>::SetLength(int length) {
    // Cells used before keep their old characters, so a caller that lengthens the text must fill
    // the new part.
    EnsureCells(length + 1);
    m_length = length;
    m_buffer[length] = 0;
}

template <typename T>
void CString<T>::Clear() {
    // Skipping an empty string avoids allocating a cell just for a terminator.
    if (m_length > 0) SetLength(0);
}

template <typename T>
int CString<T>::Insert(int position, const T* text) {
    const int oldLength = m_length;
    *this += text;
    T* characters = m_buffer.GetData();
    // The new text is appended and then rotated into place: "cd" put into "abef" at 2 goes from
    // "abefcd" to "abcdef".
    std::rotate(characters + GetClamped(position, oldLength), characters + oldLength,
                characters + m_length);
    return m_length;
}

template <typename T>
int CString<T>::Format(const T* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const int length = FormatV(format, arguments);
    va_end(arguments);
    return length;
}

template <typename T>
int CString<T>::FormatV(const T* format, va_list arguments) {
    const int formatLength = View::Of(format).length;
    if (formatLength == 0) {
        Clear();
        return 0;
    }
    // A first guess. If 6 cells meet a result of 10 characters, the narrow formatter returns 10,
    // the buffer grows to 11 cells and the second pass fits.
    EnsureCells(2 * formatLength);
    for (;;) {
        const int cells = m_buffer.GetCount();
        va_list attempt;
        // Printing uses up the argument list, so each attempt needs a fresh copy.
        va_copy(attempt, arguments);
        const int length = Print(m_buffer.GetData(), cells, format, attempt);
        va_end(attempt);

        if (length >= cells) {
            EnsureCells(length + 1);
        } else if (length < 0 && cells <= kMaxGuessedCells) {
            // The capacity is at least `cells`, so this at least doubles the room. Past the limit
            // a negative result is taken as an error: the string becomes empty and the negative
            // number is returned.
            EnsureCells(cells + m_buffer.GetCapacity());
        } else {
            SetLength(std::max(length, 0));
            return length;
        }
    }
}

template <typename T>
void CString<T>::Trim() {
    // The right end goes first, so that the left trim has fewer characters to move.
    TrimRight();
    TrimLeft();
}

template <typename T>
void CString<T>::TrimLeft() {
    const T* first = std::find_if_not(begin(), end(), IsWhiteSpace);
    *this = View{first, static_cast<int>(end() - first)};
}

template <typename T>
void CString<T>::TrimRight() {
    while (m_length > 0 && IsWhiteSpace((*this)[m_length - 1])) SetLength(m_length - 1);
}

template <typename T>
void CString<T>::MakeLower() {
    std::transform(begin(), end(), m_buffer.GetData(), [](T c) { return ToLower(c); });
}

template <typename T>
int CString<T>::IndexOf(int start, const T* text) const {
    const View needle = View::Of(text);
    // An empty needle is never found, not even at `start`. A negative start searches from the
    // beginning.
    if (needle.length == 0 || start >= m_length) return -1;
    const T* found =
        std::search(begin() + std::max(start, 0), end(), needle.text, needle.text + needle.length);
    return found == end() ? -1 : static_cast<int>(found - begin());
}

template <typename T>
CString<T> CString<T>::Cut(int start, int count) {
    // Copied out before `Remove` moves other characters over the slice.
    CString removed(Slice(start, count));
    Remove(start, count);
    return removed;
}

template <typename T>
void CString<T>::Remove(int start, int count) {
    const View slice = Slice(start, count);
    if (slice.length == 0) return;
    // The tail moves down over the gap: removing 2 characters at 1 turns "abcdef" into "adef".
    // Copying forwards suits this overlap, as the target lies before the source.
    std::copy(slice.text + slice.length, end(), m_buffer.GetData() + (slice.text - begin()));
    SetLength(m_length - slice.length);
}

template <typename T>
StringHelper<T> CString<T>::Slice(int start, int count) const {
    start = GetClamped(start, m_length);
    // The count is limited by what is left after `start`: in "hello", start 3 and count 10 give
    // "lo".
    return {begin() + start, GetClamped(count, m_length - start)};
}

template <typename T>
bool CString<T>::Holds(const T* text) const {
    // `std::less` orders even pointers into unrelated storage, which a plain `<` does not promise.
    return !std::less<>()(text, m_buffer.begin()) && std::less<>()(text, m_buffer.end());
}

template <typename T>
void CString<T>::EnsureCells(int cells) {
    // New cells are zero. When there are enough already, the number is zero or negative and `Push`
    // does nothing.
    m_buffer.Push(0, cells - m_buffer.GetCount());
}

// The member bodies are only in this source file, so each character type in use has to be
// instantiated here.
template struct StringHelper<char>;
template struct StringHelper<wchar_t>;
template class CString<char>;
template class CString<wchar_t>;

}  // namespace QLX
