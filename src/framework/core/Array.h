#pragma once

#include <algorithm>
#include <cassert>
#include <initializer_list>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>

namespace QLX {

template <typename T>
void Destruct(T* object) {
    std::destroy_at(object);
}

/// A growable array that owns its elements. Only `Purge` gives storage back, so an array that is
/// emptied and refilled stops allocating. Growth moves the elements: pointers to them go stale.
template <typename T>
class Array {
public:
    Array() = default;
    Array(std::initializer_list<T> values) { Append({values.begin(), values.size()}); }
    Array(const Array& other) : m_growStep(other.m_growStep) {
        EnsureCapacity(other.m_capacity);
        Append(other);
    }
    Array(Array&& other) noexcept { Swap(other); }
    ~Array() { Purge(); }

    Array& operator=(const Array& other) {
        if (this == &other) return *this;
        RemoveAll();
        Append(other);
        return *this;
    }
    Array& operator=(Array&& other) noexcept {
        Array(std::move(other)).Swap(*this);
        return *this;
    }

    int GetCount() const { return m_count; }
    bool IsEmpty() const { return m_count == 0; }
    bool IsValidIndex(int index) const { return index >= 0 && index < m_count; }
    int GetCapacity() const { return m_capacity; }
    int GetGrowStep() const { return m_growStep; }
    /// The capacity grows in whole steps of this size; 0 doubles it.
    void SetGrowStep(int step) { m_growStep = step; }

    T* GetData() { return m_items; }
    const T* GetData() const { return m_items; }
    T* begin() { return m_items; }
    T* end() { return m_items + m_count; }
    const T* begin() const { return m_items; }
    const T* end() const { return m_items + m_count; }

    T& operator[](int index) {
        assert(IsValidIndex(index));
        return m_items[index];
    }
    const T& operator[](int index) const {
        assert(IsValidIndex(index));
        return m_items[index];
    }
    T& Last() { return (*this)[m_count - 1]; }
    const T& Last() const { return (*this)[m_count - 1]; }

    /// The index of the first element equal to `value`, or -1.
    int IndexOf(const T& value) const {
        const T* found = std::find(begin(), end(), value);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }

    /// Appends a default element (a plain record is zero-filled) and returns it.
    T& Push() {
        GrowFor(m_count + 1);
        return *std::construct_at(m_items + m_count++);
    }
    /// `value` may be an element of this array.
    T& Push(const T& value) { return PushValue(value); }
    T& Push(T&& value) { return PushValue(std::move(value)); }
    void Push(T value, int copies) {
        if (copies <= 0) return;
        GrowFor(m_count + copies);
        std::uninitialized_fill_n(end(), copies, value);
        m_count += copies;
    }
    /// `values` must lie outside this array.
    void Append(std::span<const T> values) {
        const int added = static_cast<int>(values.size());
        GrowFor(m_count + added);
        std::uninitialized_copy(values.begin(), values.end(), end());
        m_count += added;
    }
    void Insert(int position, T value) {
        assert(position >= 0 && position <= m_count);
        Push(std::move(value));
        std::rotate(begin() + position, end() - 1, end());
    }

    /// Drops elements from the end, or appends default ones, until there are `count`.
    void Resize(int count) {
        assert(count >= 0);
        GrowFor(count);
        if (count < m_count) {
            std::destroy(begin() + count, end());
        } else {
            std::uninitialized_value_construct(end(), begin() + count);
        }
        m_count = count;
    }

    /// Opens a gap in an array of plain elements. The caller fills it and calls `SetCount`.
    void Expand(int position, int gap) {
        static_assert(std::is_trivially_copyable_v<T>);
        GrowFor(m_count + gap);
        std::copy_backward(begin() + position, end(), end() + gap);
    }
    /// Takes plain elements as they lie in the storage, which must be large enough.
    void SetCount(int count) {
        static_assert(std::is_trivially_copyable_v<T>);
        assert(count >= 0 && count <= m_capacity);
        m_count = count;
    }

    void Remove(int position, int count = 1) {
        assert(position >= 0 && count >= 0 && position + count <= m_count);
        if (count > 0) DropFrom(std::move(begin() + position + count, end(), begin() + position));
    }
    /// Keeps the order of the elements that stay.
    template <typename Predicate>
    void RemoveIf(Predicate predicate) {
        DropFrom(std::remove_if(begin(), end(), predicate));
    }
    void RemoveAll() { DropFrom(begin()); }
    /// Also frees the storage.
    void Purge() {
        RemoveAll();
        Adopt(nullptr, 0);
    }

    /// The capacity that growth gives when `needed` elements have to fit.
    int CalculateNewCapacity(int needed) const {
        if (needed <= m_capacity) return m_capacity;
        if (m_growStep > 0) {
            return m_capacity + (needed - m_capacity + m_growStep - 1) / m_growStep * m_growStep;
        }
        constexpr int kTooLargeToDouble = 1 << 30;
        if (needed > kTooLargeToDouble) return needed;
        int capacity = std::max(m_capacity, 1);
        while (capacity < needed) capacity *= 2;
        return capacity;
    }
    /// Grows to exactly `capacity`; never shrinks.
    void EnsureCapacity(int capacity) {
        if (capacity <= 0 || capacity <= m_capacity) return;
        T* items = std::allocator<T>().allocate(capacity);
        if (m_items) std::uninitialized_move(begin(), end(), items);
        std::destroy(begin(), end());
        Adopt(items, capacity);
    }

    void Swap(Array& other) noexcept {
        std::swap(m_items, other.m_items);
        std::swap(m_count, other.m_count);
        std::swap(m_capacity, other.m_capacity);
        std::swap(m_growStep, other.m_growStep);
    }

private:
    void GrowFor(int needed) {
        if (needed > m_capacity) EnsureCapacity(CalculateNewCapacity(needed));
    }

    template <typename Value>
    T& PushValue(Value&& value) {
        if (m_count < m_capacity) {
            return *std::construct_at(m_items + m_count++, std::forward<Value>(value));
        }
        T kept(std::forward<Value>(value));  // growing may move what `value` refers to
        GrowFor(m_count + 1);
        return *std::construct_at(m_items + m_count++, std::move(kept));
    }

    void DropFrom(T* first) {
        std::destroy(first, end());
        m_count = static_cast<int>(first - begin());
    }

    void Adopt(T* items, int capacity) {
        if (m_items) std::allocator<T>().deallocate(m_items, m_capacity);
        m_items = items;
        m_capacity = capacity;
    }

    T* m_items = nullptr;
    int m_count = 0;
    int m_capacity = 0;
    int m_growStep = 0;
};

}  // namespace QLX
