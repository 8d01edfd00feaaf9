#pragma once

#include <mutex>

namespace QLX {

/// A lock that is not recursive: code that holds it must not call anything that takes it again.
class CriticalSection {
public:
    /// Holds the lock until the end of the enclosing block.
    class BlockLock {
    public:
        explicit BlockLock(const CriticalSection& section) : m_section(section) { section.Lock(); }
        ~BlockLock() { m_section.Unlock(); }
        BlockLock(const BlockLock&) = delete;
        BlockLock& operator=(const BlockLock&) = delete;

    private:
        const CriticalSection& m_section;
    };

    void Lock() const { m_mutex.lock(); }
    void Unlock() const { m_mutex.unlock(); }

private:
    mutable std::mutex m_mutex;
};

}  // namespace QLX
