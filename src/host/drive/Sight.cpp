/*
 * Finds the buttons on the screen and the view pixels at which to touch them. While the card is
 * open its button is the only answer; otherwise the tree below the scene's input element is
 * searched, parents before children. Both ways turn world positions into pixels with WorldToView.
 */
#include "host/drive/Sight.h"

#include "app/MenuScene.h"
#include "framework/core/Unicode.h"
#include "framework/graphics/Display.h"
#include "framework/resources/AnimationResource.h"
#include "framework/resources/Resources.h"
#include "host/drive/Driver.h"
#include "shell/scene/View.h"
#include "shell/ui/Button.h"

using namespace QLX;

namespace {

std::string NameOfPicture(const AnimationData& picture) {
    const Resources& resources = *Resources::GetInstance();
    for (int i = 0; i < resources.GetResourceCount(); ++i) {
        const auto* resource = dynamic_cast<const AnimationResource*>(resources.GetResourceAt(i));
        if (!resource) continue;
        const AnimationData& other = resource->GetAnimation();
        // A picture is recognized by its texture and its u and v there. If several resources share
        // these, the first in resource order gives the name.
        if (other.texture == picture.texture && other.u == picture.u && other.v == picture.v) {
            return Narrow(resource->GetName()).GetString();
        }
    }
    return {};
}

void AddButtonsBelow(const UIElement& element, std::vector<SeenButton>& buttons) {
    const auto* button = dynamic_cast<const Button*>(&element);
    // A button without a texture is left out, but its children are still searched.
    if (button && button->GetAnimation().texture) {
        const Vec3 center = button->GetCenter();
        buttons.push_back({NameOfPicture(button->GetAnimation()), WorldToView(center.x, center.y)});
    }
    for (int i = 0; i < element.GetChildCount(); ++i)
        AddButtonsBelow(*element.GetChild(i), buttons);
}

}  // namespace

std::vector<SeenButton> FindButtons(Driver& driver) {
    if (driver.GetServices().card.IsOpen()) {
        return {{Card::kButtonPicture, WorldToView(Card::kButtonCenter.x, Card::kButtonCenter.y)}};
    }
    std::vector<SeenButton> buttons;
    AddButtonsBelow(driver.GetScene().GetInputElement(), buttons);
    return buttons;
}

engine::Point WorldToView(float x, float y) {
    // The height alone sets the scale, for both axes, so a wider view shows more of the world at
    // its sides. The world's origin is the middle of the view: (288, 512) at 576x1024.
    const float scale = GetDisplayHeight() / kWorldHeight;
    return {GetDisplayWidth() / 2.0f + x * scale, GetDisplayHeight() / 2.0f + y * scale};
}
