#pragma once

#include <cstdint>

#include "framework/resources/IResource.h"

namespace QLX {

class ITexture : public IResource {
public:
    /// Every `TextureHolder` forgets it.
    ~ITexture() override;
    ITexture(const ITexture&) = delete;
    ITexture& operator=(const ITexture&) = delete;

    /// In pixels.
    virtual int GetWidth() const = 0;
    virtual int GetHeight() const = 0;
    /// The GL name; 0 without an image.
    virtual uint32_t GetId() const = 0;
    /// Does nothing without an image.
    virtual void Bind(int unit) = 0;

protected:
    ITexture() = default;
    explicit ITexture(const ResourceParams& params) : IResource(params) {}
};

}  // namespace QLX
