#pragma once

#include <algorithm>

#include "framework/core/Array.h"
#include "shell/effects/Effect.h"

/// A pool of effects of one kind. It steps and draws the active members whether or not it is
/// active itself, and allocates only in `Push`.
template <typename T>
class EffectList : public Effect {
public:
    /// Adds inactive members, each with its index as its sort key. Pointers to members go stale.
    void Push(int count) {
        const int total = m_items.GetCount() + count;
        m_items.EnsureCapacity(m_items.CalculateNewCapacity(total));
        m_drawList.EnsureCapacity(total);
        for (int i = m_items.GetCount(); i < total; ++i) m_items.Push().SetSortKey(i);
    }
    /// Destroys the members.
    void RemoveAll() { m_items.RemoveAll(); }

    int GetCount() const { return m_items.GetCount(); }
    T& operator[](int index) { return m_items[index]; }
    T* begin() { return m_items.begin(); }
    T* end() { return m_items.end(); }
    const T* begin() const { return m_items.begin(); }
    const T* end() const { return m_items.end(); }

    /// The first free member, or null. It stays free until the caller starts it.
    T* GetInactive() {
        T* found = std::find_if(begin(), end(), [](const T& item) { return !item.IsActive(); });
        return found == end() ? nullptr : found;
    }

    void Simulate(float dt) override {
        for (T& item : m_items) {
            if (item.IsActive()) item.Simulate(dt);
        }
    }

    void Frame() override {
        for (T& item : m_items) {
            if (item.IsActive()) item.Frame();
        }
    }

    /// Larger sort keys first, and equal keys in the pool's order.
    void Render(QLX::Renderer& renderer) override {
        m_drawList.RemoveAll();
        for (T& item : m_items) {
            if (item.IsActive()) m_drawList.Push(&item);
        }
        // The address breaks ties, since `stable_sort` would allocate.
        std::sort(m_drawList.begin(), m_drawList.end(), [](const T* a, const T* b) {
            return a->GetSortKey() != b->GetSortKey() ? a->GetSortKey() > b->GetSortKey() : a < b;
        });
        for (T* item : m_drawList) item->Render(renderer);
    }

private:
    QLX::Array<T> m_items;
    QLX::Array<T*> m_drawList;
};
