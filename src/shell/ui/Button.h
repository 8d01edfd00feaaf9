#pragma once

#include "framework/graphics/Sprite.h"
#include "framework/text/TextBox.h"
#include "shell/effects/Motion.h"
#include "shell/ui/UIElement.h"

/// Tells an owner which of its buttons was pressed.
enum class ButtonType {
    None = 0,
    Generic = 1,
    Yes = 2,
    No = 3,
    Ok = 4,
    Menu = 7,
    Resume = 8,
    Tricks = 10,
    Sound = 12,
    Share = 15,
    PlayAgain = 16,
    Later = 17,
    Leaderboard = 20,
    Rate = 22,
    Like = 25,
};

/// A picture to press, with an optional label. It consumes neither press nor release: its owner
/// asks it what happened, usually with `TakeRelease`.
class Button : public UIElement {
public:
    /// `pos` is the top-left corner. The hit area is `size`, or else the picture's size.
    void Initialize(QLX::VertexBuffer* vb, const QLX::AnimationData& picture, const QLX::Vec3& pos,
                    const QLX::Vec2& size, ButtonType type);
    void Initialize(QLX::VertexBuffer* vb, const QLX::AnimationData& picture, const QLX::Vec3& pos,
                    ButtonType type);
    /// With the picture of that name, to be placed by `SetPos`.
    void Initialize(QLX::VertexBuffer* vb, const char* picture,
                    ButtonType type = ButtonType::Generic);

    /// Puts the point `origin` (fractions of the size) of the button at `pos`.
    void SetPos(const QLX::Vec3& pos, const QLX::Vec2& origin);
    void SetTransform(const QLX::Transform& transform, const QLX::Vec2& origin);
    /// The sprite's: after a drawing it includes the motion.
    const QLX::Transform& GetTransform() const { return m_sprite.GetTransform(); }
    const QLX::Vec3& GetCenter() const { return m_center; }
    /// The area of hits and of the label; the picture keeps its size.
    void SetSize(const QLX::Vec2& size) { m_size = size; }
    const QLX::Vec2& GetSize() const { return m_size; }

    /// The button takes the picture's size.
    void SetAnimation(const QLX::AnimationData& picture);
    const QLX::AnimationData& GetAnimation() const { return m_sprite.GetAnimation(); }
    /// The frame at rest, shown at once.
    void SetFrame(int frame);
    void SetDownFrame(int frame) { m_downFrame = frame; }
    /// The frame that is showing.
    int GetFrame() const { return m_sprite.GetFrame(); }
    void SetOpacity(float opacity);
    float GetOpacity() const { return m_sprite.GetOpacity(); }
    void SetText(const QLX::Font* font, const wchar_t* text);
    /// Starts the motion from 0. It moves the picture only, not the hit area.
    void SetMotion(const Motion& motion);
    void EnableSound(bool enable) { m_soundEnabled = enable; }

    ButtonType GetButtonType() const { return m_type; }
    /// The type from a press on the button until `ResetInput` or a release outside it.
    ButtonType GetButtonPressed() const { return m_pressed; }
    /// The same, but only once the finger has lifted.
    ButtonType GetButtonReleased() const { return m_held ? ButtonType::None : m_pressed; }
    /// The finger went down on the button and has not lifted yet.
    bool HasFocus() const { return m_held; }
    void SetButtonPressed(ButtonType type) { m_pressed = type; }
    void ResetInput();
    /// True once for each click: a release is reported and the input reset.
    bool TakeRelease();
    /// The same as soon as the finger is down.
    bool TakePress();

    /// Takes view pixels.
    bool Contains(int x, int y) const;

    bool ProcessMessage(const InputMessage& message) override;
    void Simulate(float dt) override { m_motion.AddTime(dt); }
    void Render(QLX::Renderer& renderer) override;

private:
    QLX::Vec3 GetHalfSize() const { return {m_size.x / 2, m_size.y / 2, 0}; }

    ButtonType m_type = ButtonType::None;
    QLX::Sprite m_sprite;
    QLX::TextBox m_label;
    QLX::Vec2 m_size;
    QLX::Vec3 m_center;
    Motion m_motion;
    ButtonType m_pressed = ButtonType::None;
    int m_downFrame = 0;
    int m_normalFrame = 0;
    bool m_held = false;
    bool m_soundEnabled = true;
};
