#pragma once

#include <utility>

#include "framework/resources/ResourceParams.h"

namespace QLX {

/// Anything that is loaded by name: a texture, an animation, a font, a model or a file's bytes.
class IResource {
public:
    virtual ~IResource() = default;

    /// The registry keys on this pointer, so it stays valid while the resource lives.
    virtual const wchar_t* GetName() const { return m_params.GetName().GetString(); }
    /// The file that the resource came from, or an empty text.
    virtual const wchar_t* GetPath() const { return m_params.GetParamValue(L"path").GetString(); }
    virtual void Invalidate() {}
    virtual void Restore() {}

    const ResourceParams& GetParams() const { return m_params; }

protected:
    IResource() = default;
    explicit IResource(ResourceParams params) : m_params(std::move(params)) {}
    IResource(const IResource&) = default;
    IResource& operator=(const IResource&) = default;

private:
    ResourceParams m_params;
};

}  // namespace QLX
