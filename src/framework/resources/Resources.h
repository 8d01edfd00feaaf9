#pragma once

#include <memory>

#include "framework/core/Array.h"
#include "framework/core/CString.h"
#include "framework/core/CriticalSection.h"
#include "framework/core/HashMap.h"
#include "framework/core/Singleton.h"
#include "framework/resources/IResource.h"

namespace QLX {

/// Owns every loaded resource and finds it by its exact name. The registry may be used from any
/// thread; the resources themselves are not locked. One made by value is not the process-wide one.
class Resources : public Singleton<Resources> {
public:
    Resources();
    ~Resources() override;

    /// Takes the resource over, unless its name is taken: then it stays the caller's.
    bool Add(std::unique_ptr<IResource>&& resource);
    /// Hands a registered resource back to the caller; null for any other.
    std::unique_ptr<IResource> Remove(const IResource* resource);
    void RemoveAndDelete(const IResource* resource);
    void Purge();

    /// Null when nothing has that name. `FindResource` also checks the kind.
    IResource* Get(const wchar_t* name) const;
    IResource* Get(const char* name) const;
    int GetResourceCount() const;
    /// In the order of registration; null out of range.
    IResource* GetResourceAt(int index) const;

    void Invalidate();
    /// Restores nothing: that needs the files, and is the job of `ReloadTextures`.
    void Restore() {}

private:
    IResource* Lookup(const wchar_t* name) const;

    HashMap<const wchar_t*, IResource*> m_index;
    Array<std::unique_ptr<IResource>> m_resources;
    /// Kept so that a lookup by a narrow name allocates nothing.
    mutable CString<wchar_t> m_widenedName;
    mutable CriticalSection m_lock;
};

/// The resource of that name, or null when there is none or it is no `T`:
/// `FindResource<Font>(L"title")`.
template <typename T, typename Char>
T* FindResource(const Char* name) {
    return dynamic_cast<T*>(Resources::GetInstance()->Get(name));
}

}  // namespace QLX
