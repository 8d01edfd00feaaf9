/*
 * Shows a single picture that wipes in, and wipes out again after the back button. Open fixes an
 * anchor in the world at the centre of the current view, and the picture, button and view are
 * placed from it. Simulate drives the fade and calls Close when the closing one has ended.
 */
#include "menus/TricksMenu.h"

#include "framework/core/Math.h"
#include "menus/MenuArt.h"
#include "shell/scene/Drawables.h"

using namespace QLX;

namespace {

constexpr Vec3 kViewCenter{0, 0, kFocalLength};
constexpr float kFadeSeconds = 0.35f;
constexpr float kPictureWidth = 768;
constexpr float kButtonMargin = 16;

}  // namespace

void TricksMenu::Initialize(VertexBuffer* vb) {
    RemoveChildren();
    SetUpWipe(m_picture, vb, "tricklist");
    m_backButton.Initialize(vb, "back_button");
    Enter(State::Closed);
}

void TricksMenu::Open(UIElement* parent) {
    RemoveChildren();
    if (parent) Present(*parent);
    AddChild(&m_backButton);

    m_screen = GetScreenBounds();
    Transform viewToWorld = g_viewT;
    // The inverse of the view turns the point at its centre into a world position.
    viewToWorld.InvertMatrix();
    m_anchor = kViewCenter;
    viewToWorld.TransformPos(m_anchor);
    m_picture.SetPos(m_anchor);

    Enter(State::Open);
    Simulate(0);
    Frame();
}

void TricksMenu::Close() {
    Dismiss();
    g_viewT.SetTranslation({m_anchor.x, m_anchor.y, kFocalLength});
    Enter(State::Closed);
}

void TricksMenu::Enter(State state) {
    m_state = state;
    m_timer = 0;
}

bool TricksMenu::ProcessMessage(const InputMessage& /*message*/) {
    if (!m_backButton.TakeRelease()) return false;
    // Removed at once, so that it takes no second tap during the fade.
    RemoveChild(&m_backButton);
    Enter(State::Closing);
    return true;
}

void TricksMenu::Simulate(float dt) {
    m_timer += dt;
    const float progress = GetClamped(m_timer / kFadeSeconds, 1);
    if (m_state == State::Open) m_fade = progress;
    if (m_state == State::Closing) {
        // Runs backwards: 0.07 s after the tap progress is 0.2 and the fade 0.8.
        m_fade = 1 - progress;
        if (m_timer >= kFadeSeconds) Close();
    }
    // The picture dims with the anchor's distance to the right: 0 gives full opacity, 384 gives
    // 0.5 squared, or 0.25, and 768 gives none.
    const float nearness = GetClamped(1 - m_anchor.x / kPictureWidth, 1);
    m_picture.SetOpacity(nearness * nearness);
}

void TricksMenu::Frame() {
    if (HasInputFocusWithin()) g_viewT.SetTranslation(m_anchor + kViewCenter);
    m_backButton.SetPos(m_anchor + Vec3{0, m_screen.Height() / 2 - kButtonMargin, 0},
                        kBottomCenter);
}

void TricksMenu::Render(Renderer& renderer) {
    if (m_state != State::Closed) RenderWipe(m_picture, m_fade, renderer);
}
