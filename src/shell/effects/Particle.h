#pragma once

#include <cstdint>

#include "framework/graphics/Sprite.h"
#include "shell/effects/Effect.h"
#include "shell/effects/KeyTrack.h"
#include "shell/effects/Parametric.h"
#include "shell/effects/TBezier.h"

/// A short-lived sprite that follows key frames over its life (0 at birth, 1 at the end), with
/// velocity, acceleration and drag on top. Without fade keys it is invisible.
class Particle : public Effect {
public:
    using V1 = KeyFrame<float>;
    using V2 = KeyFrame<QLX::Vec2>;
    using V3 = KeyFrame<QLX::Vec3>;

    /// What the keys write and the drawing reads. The owner sets the rest after `Start`.
    struct State {
        QLX::Vec3 pos;  ///< In the space of the parent transform.
        QLX::Vec3 velocity;
        QLX::Vec3 acceleration;
        QLX::Vec3 color;  ///< Red, green and blue, each 0..1.
        QLX::Vec3 angle;  ///< Radians about x, y and z.
        QLX::Vec2 scale;
        float fade = 0;
        float frame = 0;
        float drag = 0;  ///< The share of the velocity lost in a second.
    };

    void Initialize(QLX::VertexBuffer* vb);
    /// Resets the state, opacity, easings and transforms. The keys of the last life stay until
    /// `ClearControls`.
    void Start(float duration, float delay);
    void ClearControls();

    void AddPos(float t, const QLX::Vec3& pos) { m_posKeys.Add(t, pos); }
    void AddVel(float t, const QLX::Vec3& velocity) { m_velocityKeys.Add(t, velocity); }
    void AddAngle(float t, const QLX::Vec3& angle) { m_angleKeys.Add(t, angle); }
    void AddColor(float t, uint32_t rgb);
    void AddScale(float t, const QLX::Vec2& scale) { m_scaleKeys.Add(t, scale); }
    void AddFade(float t, float fade) { m_fadeKeys.Add(t, fade); }
    void AddFrame(float t, float frame) { m_frameKeys.Add(t, frame); }
    /// Replaces the position keys by samples of the curve, `step` apart.
    void SetPath(const TBezier<QLX::Vec3>& curve, float step);

    void SetPosFunc(const Parametric& easing) { m_posEasing = easing; }
    void SetColorFunc(const Parametric& easing) { m_colorEasing = easing; }
    void SetAngleFunc(const Parametric& easing) { m_angleEasing = easing; }
    void SetScaleFunc(const Parametric& easing) { m_scaleEasing = easing; }

    /// The space that the particle lives in.
    void SetTransform(const QLX::Transform& parent) { m_parent = parent; }
    const QLX::Transform& GetTransform() const { return m_parent; }
    /// The orientation that the angles start from.
    void SetRotation(const QLX::Transform& rotation) { m_rotation = rotation; }
    void SetOpacity(float opacity) { m_opacity = opacity; }
    void SetShader(QLX::Shader shader) { m_sprite.SetShader(shader); }
    void SetAnimation(const QLX::AnimationData& picture) { m_sprite.SetAnimation(picture); }
    const QLX::AnimationData& GetAnim() const { return m_sprite.GetAnimation(); }
    /// Free for the owner's use.
    void SetId(int id) { m_id = id; }
    int GetId() const { return m_id; }

    State& GetState() { return m_state; }
    const State& GetState() const { return m_state; }
    QLX::Sprite& GetSprite() { return m_sprite; }
    const QLX::Sprite& GetSprite() const { return m_sprite; }
    /// Seconds since birth; negative during the delay.
    float GetTime() const { return m_clock; }
    /// The share of its life that has passed.
    float GetParam() const { return m_life; }

    void Simulate(float dt) override;
    void Frame() override;
    void Render(QLX::Renderer& renderer) override;

private:
    void ResetEasingsAndTransforms();
    void EndWhenDue();
    void EvaluateVectorKeys();
    void EvaluateScalarKeys();
    void Move(float dt);

    State m_state;
    QLX::Sprite m_sprite;
    KeyTrack<V3> m_posKeys;
    KeyTrack<V3> m_velocityKeys;
    KeyTrack<V3> m_colorKeys;
    KeyTrack<V3> m_angleKeys;
    KeyTrack<V2> m_scaleKeys;
    KeyTrack<V1> m_fadeKeys;
    KeyTrack<V1> m_frameKeys;
    Parametric m_posEasing;
    Parametric m_colorEasing;
    Parametric m_angleEasing;
    Parametric m_scaleEasing;
    QLX::Transform m_parent;
    QLX::Transform m_rotation;
    float m_clock = 0;
    float m_duration = 0;
    float m_life = 0;
    float m_opacity = 1;
    int m_id = 0;
};
