#pragma once

#include <atomic>
#include <cstdlib>

#include "framework/core/CriticalSection.h"

namespace QLX {

/// The base of a class with one process-wide object, made on first use and destroyed at exit.
/// T's constructor must not call `GetInstance`: the object is published only once it is whole.
/// Nor does it store itself as the instance: one made by value would have two owners, its maker
/// and `Destroy`.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    /// Never null. Several threads may make the first call at once.
    static T* GetInstance() {
        Singleton* instance = m_instance.load(std::memory_order_acquire);
        return static_cast<T*>(instance ? instance : Create());
    }

    /// The next `GetInstance` makes a new object. Nobody may be using the old one.
    static void Destroy() { delete m_instance.load(); }

protected:
    Singleton() = default;

    virtual ~Singleton() {
        if (m_instance == this) m_instance = nullptr;
    }

private:
    static Singleton* Create() {
        static const CriticalSection section;
        const CriticalSection::BlockLock lock(section);
        if (!m_instance) {
            m_instance = new T;
            std::atexit(Destroy);
        }
        return m_instance;
    }

    static inline std::atomic<Singleton*> m_instance = nullptr;
};

}  // namespace QLX
