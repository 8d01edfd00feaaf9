#pragma once

#include <memory>
#include <utility>

#include "framework/graphics/AnimationData.h"
#include "framework/graphics/Texture.h"
#include "framework/resources/IResource.h"

namespace QLX {

/// A named picture: a frame grid on a registered texture, or on a texture of its own.
class AnimationResource : public IResource {
public:
    AnimationResource(const ResourceParams& params, const AnimationData& animation,
                      std::unique_ptr<Texture> ownTexture = nullptr)
        : IResource(params), m_ownTexture(std::move(ownTexture)), m_animation(animation) {}

    const AnimationData& GetAnimation() const { return m_animation; }
    /// Null when the picture lies on a registered texture.
    Texture* GetOwnTexture() const { return m_ownTexture.get(); }

private:
    std::unique_ptr<Texture> m_ownTexture;
    AnimationData m_animation;
};

}  // namespace QLX
