#pragma once

#include <utility>

#include "framework/graphics/AnimationData.h"
#include "framework/model/Model.h"
#include "framework/resources/IResource.h"

namespace QLX {

/// A named model and the picture that it is textured with.
class ModelResource : public IResource {
public:
    ModelResource(const ResourceParams& params, const AnimationData& animation, Model model)
        : IResource(params), m_animation(animation), m_model(std::move(model)) {}

    const AnimationData& GetAnimation() const { return m_animation; }
    const Model& GetModel() const { return m_model; }

private:
    AnimationData m_animation;
    Model m_model;
};

}  // namespace QLX
