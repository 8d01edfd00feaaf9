/*
 * Draws a pressable picture with a label and turns pointer messages into clicks that its owner
 * collects. A press inside sets both the held flag and the pressed type; a release clears the
 * flag, and the type too if it falls outside. TakeRelease therefore succeeds only after a complete
 * click, and clears it so that it is reported once. The motion and the held offset are added
 * during Render and never reach the hit area.
 */
#include "shell/ui/Button.h"

#include "services/sound/Sound.h"
#include "shell/scene/Drawables.h"

using namespace QLX;

namespace {

constexpr Vec3 kHeldOffset{0, 12, 0};

}  // namespace

void Button::Initialize(VertexBuffer* vb, const AnimationData& picture, const Vec3& pos,
                        const Vec2& size, ButtonType type) {
    m_sprite.SetVertexBuffer(vb);
    m_sprite.SetOrigin(kCenter);
    m_label.SetVertexBuffer(vb);
    SetAnimation(picture);
    SetFrame(0);
    SetDownFrame(0);
    SetOpacity(1);
    SetText(nullptr, L"");
    // Has to follow SetAnimation, which sets the size to the picture's, and precede SetPos, which
    // works out the centre from the size.
    SetSize(size);
    SetPos(pos, kTopLeft);
    SetMinPos(m_center);
    SetMaxPos(m_center + Vec3{size.x, size.y, 0});

    m_type = type;
    m_soundEnabled = true;
    // Rewinds a motion set earlier but does not remove it.
    m_motion.SetTime(0);
    ResetInput();
}

void Button::Initialize(VertexBuffer* vb, const AnimationData& picture, const Vec3& pos,
                        ButtonType type) {
    Initialize(vb, picture, pos, picture.GetSize(), type);
}

void Button::Initialize(VertexBuffer* vb, const char* picture, ButtonType type) {
    Initialize(vb, GetAnimResource(picture), {}, type);
}

void Button::SetPos(const Vec3& pos, const Vec2& origin) {
    const Vec2 toCenter = kCenter - origin;
    // With a size of 200 x 100 and the top-left corner as origin, the centre is pos + (100, 50).
    m_center = pos + Vec3{toCenter.x * m_size.x, toCenter.y * m_size.y, 0};
    m_sprite.SetPos(m_center);
}

void Button::SetTransform(const Transform& transform, const Vec2& origin) {
    SetPos(transform.GetTranslation(), origin);
    // Lasts until the next Render, which builds the sprite's transform anew from the motion; only
    // the position is kept in m_center.
    m_sprite.SetTransform(transform);
}

void Button::SetAnimation(const AnimationData& picture) {
    m_sprite.SetAnimation(picture);
    m_sprite.SetShader(picture.texture ? SHADER_TEXTURE : SHADER_DIFFUSE);
    // Overwrites any size from SetSize, so a special hit area has to be set again afterwards.
    m_size = m_sprite.GetSize();
}

void Button::SetFrame(int frame) {
    m_normalFrame = frame;
    m_sprite.SetFrame(frame);
}

void Button::SetOpacity(float opacity) {
    m_sprite.SetOpacity(opacity);
    m_label.SetFade(opacity);
}

void Button::SetText(const Font* font, const wchar_t* text) {
    m_label.SetFont(font);
    m_label.SetText(text);
}

void Button::SetMotion(const Motion& motion) {
    m_motion = motion;
    m_motion.SetTime(0);
}

void Button::ResetInput() {
    m_pressed = ButtonType::None;
    m_held = false;
}

bool Button::TakeRelease() {
    return !m_held && TakePress();
}

bool Button::TakePress() {
    if (m_pressed == ButtonType::None) return false;
    // Also drops the held flag, so the release that follows a taken press does not count as
    // another click. The down frame stays until that release.
    ResetInput();
    return true;
}

bool Button::Contains(int x, int y) const {
    const Vec3 point = ScreenToWorld(x, y);
    const Vec3 corner = m_center - GetHalfSize();
    return TRect<float>{corner.x, corner.y, m_size.x, m_size.y}.Contains(point.x, point.y);
}

bool Button::ProcessMessage(const InputMessage& message) {
    switch (message.type) {
        case MSG_PRESS:
            if (!Contains(message.x, message.y)) return false;
            m_held = true;
            m_pressed = m_type;
            m_sprite.SetFrame(m_downFrame);
            if (m_soundEnabled) Sound::PostEvent(SoundEvent::Button);
            return false;
        case MSG_RELEASE:
            m_held = false;
            m_sprite.SetFrame(m_normalFrame);
            // Dragging out and back in before lifting still counts as a click, because only the
            // place of the release matters here.
            if (!Contains(message.x, message.y)) m_pressed = ButtonType::None;
            return false;
        // While held, the button consumes moves and keys.
        default: return m_held;
    }
}

void Button::Render(Renderer& renderer) {
    Transform placement = m_motion.Interpolate();
    // Held, the picture and label are drawn 12 units lower, as y points down.
    const Vec3 center = placement.GetTranslation() + (m_held ? m_center + kHeldOffset : m_center);
    placement.SetTranslation(center);
    m_sprite.SetTransform(placement);
    m_sprite.Render(renderer);

    // The label is placed by its top-left corner, the sprite by its centre.
    placement.SetTranslation(center - GetHalfSize());
    m_label.SetTransform(placement);
    m_label.SetBounds(0, 0, static_cast<int>(m_size.x), static_cast<int>(m_size.y));
    m_label.Render(renderer);
}
