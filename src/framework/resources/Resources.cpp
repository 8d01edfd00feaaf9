/*
 * Keeps the registry in two structures that must agree: an array that owns the resources in order
 * of registration, and a hash index that maps each name to a plain pointer into it. Each change
 * touches both under one lock, and the queries take the same lock. The pointers that the queries
 * return stay owned by the registry, so they last only until the resource is removed or purged.
 */
#include "framework/resources/Resources.h"

#include <algorithm>

#include "framework/core/StringUtil.h"

namespace QLX {
namespace {

constexpr int kIndexBuckets = 1024;

}  // namespace

Resources::Resources() : m_index(kIndexBuckets) {}

Resources::~Resources() {
    Purge();
}

bool Resources::Add(std::unique_ptr<IResource>&& resource) {
    const CriticalSection::BlockLock lock(m_lock);
    // A null resource is refused here, so the array holds no null and `Invalidate` can call
    // through each element unchecked.
    if (!resource || m_index.Lookup(resource->GetName())) return false;
    m_index.Insert(resource->GetName(), resource.get());
    m_resources.Push(std::move(resource));
    return true;
}

std::unique_ptr<IResource> Resources::Remove(const IResource* resource) {
    const CriticalSection::BlockLock lock(m_lock);
    // A linear search by address. The argument is compared but never dereferenced, so a null or a
    // pointer to something unregistered just finds nothing.
    auto* place = std::find_if(m_resources.begin(), m_resources.end(),
                               [resource](const auto& held) { return held.get() == resource; });
    if (place == m_resources.end()) return nullptr;

    std::unique_ptr<IResource> removed = std::move(*place);
    // The name is read from the resource itself, so it must still be alive here; `removed` holds
    // it until the index entry is gone.
    m_index.Remove(m_index.Find(removed->GetName()));
    m_resources.Remove(static_cast<int>(place - m_resources.begin()));
    return removed;
}

void Resources::RemoveAndDelete(const IResource* resource) {
    // The lock is released when `Remove` returns, so the resource's destructor runs outside it.
    Remove(resource).reset();
}

void Resources::Purge() {
    const CriticalSection::BlockLock lock(m_lock);
    // The index goes first, so that it has no entry for a resource that is already destroyed.
    m_index.RemoveAll();
    m_resources.Purge();
}

IResource* Resources::Get(const wchar_t* name) const {
    const CriticalSection::BlockLock lock(m_lock);
    return Lookup(name);
}

IResource* Resources::Get(const char* name) const {
    const CriticalSection::BlockLock lock(m_lock);
    // The buffer is shared by all callers, so it may be filled and read only under the lock. A
    // null name is looked up as an empty one.
    m_widenedName.Clear();
    for (; name && *name; ++name) m_widenedName += Widen(*name);
    return Lookup(m_widenedName.GetString());
}

// Takes no lock itself: both `Get` overloads call it with the lock held.
IResource* Resources::Lookup(const wchar_t* name) const {
    IResource* const* found = m_index.Lookup(name);
    return found ? *found : nullptr;
}

int Resources::GetResourceCount() const {
    const CriticalSection::BlockLock lock(m_lock);
    return m_resources.GetCount();
}

IResource* Resources::GetResourceAt(int index) const {
    const CriticalSection::BlockLock lock(m_lock);
    return m_resources.IsValidIndex(index) ? m_resources[index].get() : nullptr;
}

void Resources::Invalidate() {
    const CriticalSection::BlockLock lock(m_lock);
    for (const auto& resource : m_resources) resource->Invalidate();
}

}  // namespace QLX
