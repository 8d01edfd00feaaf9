/*
 * Runs one sprite through a timed life. `Simulate` moves the clock, sets the state from the key
 * tracks by the share of life passed, then lets velocity and acceleration carry it on; `Render`
 * builds the sprite's placement from that state. A negative clock is the delay, during which the
 * particle is active but neither moves nor draws. `Start` resets the state, easings and transforms
 * but keeps the keys, which `ClearControls` empties.
 */
#include "shell/effects/Particle.h"

#include <algorithm>
#include <cassert>

#include "framework/core/Color.h"
#include "shell/scene/Drawables.h"

using namespace QLX;

namespace {

/// Room for this many fade, scale and colour keys is made in advance, so that a pool member that
/// is first used in the middle of a round allocates nothing.
constexpr int kUsualKeyCount = 4;

// An empty track leaves the value as it was, so one set directly, or moved by `Move`, stands.
template <typename Key, typename T>
void Follow(const KeyTrack<Key>& track, float life, T& value) {
    if (!track.IsEmpty()) value = track.Evaluate(life);
}

template <typename Key, typename T>
void Follow(const KeyTrack<Key>& track, const Parametric& easing, float life, T& value) {
    if (!track.IsEmpty()) value = track.Evaluate(easing.Interpolate(life));
}

}  // namespace

void Particle::Initialize(VertexBuffer* vb) {
    m_sprite.SetVertexBuffer(vb);
    m_sprite.SetShader(SHADER_TEXTURE);
    m_sprite.SetOrigin(kCenter);
    m_clock = m_duration = m_life = 0;
    m_state.drag = 0;
    m_state.acceleration = {};
    ResetEasingsAndTransforms();

    m_fadeKeys.Reserve(kUsualKeyCount);
    m_scaleKeys.Reserve(kUsualKeyCount);
    m_colorKeys.Reserve(kUsualKeyCount);
}

// Replaces the whole state, so velocity, drag and acceleration from an earlier run are gone and
// have to be set after this call.
void Particle::Start(float duration, float delay) {
    m_state = {.scale = {1, 1}};
    m_opacity = 1;
    m_life = 0;
    m_duration = duration;
    m_clock = -delay;
    ResetEasingsAndTransforms();
    SetActive(true);
}

void Particle::ResetEasingsAndTransforms() {
    m_posEasing.InitLinear();
    m_colorEasing.InitLinear();
    m_angleEasing.InitLinear();
    m_scaleEasing.InitLinear();
    m_parent.Identity();
    m_rotation.Identity();
}

void Particle::ClearControls() {
    m_posKeys.Clear();
    m_velocityKeys.Clear();
    m_colorKeys.Clear();
    m_angleKeys.Clear();
    m_scaleKeys.Clear();
    m_fadeKeys.Clear();
    m_frameKeys.Clear();
}

// Kept as a vector so that keys can be blended channel by channel.
void Particle::AddColor(float t, uint32_t rgb) {
    m_colorKeys.Add(t, RGBtoVec3(rgb));
}

void Particle::SetPath(const TBezier<Vec3>& curve, float step) {
    assert(step > 0);
    const auto addSample = [&](float t) {
        Vec3 point;
        curve.Interpolate(t, point);
        AddPos(t, point);
    };
    m_posKeys.Clear();
    float t = 0;
    while (t < 1) {
        addSample(t);
        t += step;
    }
    // The end is added apart from the loop, so the path reaches it whatever the step: 0.4 samples
    // 0, 0.4, 0.8 and then 1.
    addSample(1);
}

void Particle::Simulate(float dt) {
    if (!IsActive()) return;
    m_clock += dt;
    // Ending does not return here, so the last step still brings the state to its final keys.
    EndWhenDue();
    if (m_clock < 0) return;

    // A zero duration counts as a finished life, which avoids dividing by it.
    m_life = IsZero(m_duration) ? 1 : std::min(m_clock / m_duration, 1.0f);
    EvaluateVectorKeys();
    EvaluateScalarKeys();
    // Comes after the keys, so a keyed velocity acts in the same step, and a keyed position is
    // moved on from its key.
    Move(dt);
}

void Particle::Frame() {
    EndWhenDue();
}

void Particle::EndWhenDue() {
    // A zero duration ends the particle at the first check, even within its delay.
    if (IsZero(m_duration) || m_duration <= m_clock) SetActive(false);
}

void Particle::EvaluateVectorKeys() {
    Follow(m_posKeys, m_posEasing, m_life, m_state.pos);
    Follow(m_velocityKeys, m_life, m_state.velocity);
    Follow(m_colorKeys, m_colorEasing, m_life, m_state.color);
    Follow(m_angleKeys, m_angleEasing, m_life, m_state.angle);
    Follow(m_scaleKeys, m_scaleEasing, m_life, m_state.scale);
}

void Particle::EvaluateScalarKeys() {
    Follow(m_fadeKeys, m_life, m_state.fade);
    Follow(m_frameKeys, m_life, m_state.frame);
}

// Drag works against the velocity at the start of the step. With velocity 10, drag 0.5, no other
// acceleration and `dt` 0.1, the position gains 1 - 0.025 = 0.975 and the velocity falls to 9.5.
void Particle::Move(float dt) {
    const Vec3 acceleration = m_state.acceleration - m_state.velocity * m_state.drag;
    m_state.pos += m_state.velocity * dt + acceleration * dt * dt / 2;
    m_state.velocity += acceleration * dt;
}

void Particle::Render(Renderer& renderer) {
    if (!IsActive() || m_clock < 0) return;

    Transform placement = m_rotation;
    // The turns are added to the base rotation in the order x, y, z; another order would give
    // another pose.
    for (const Vec3& axis : {kAxisX, kAxisY, kAxisZ}) {
        const float angle = VecDot(m_state.angle, axis);
        if (angle != 0) placement.Rotate(axis, angle);
    }
    placement.SetTranslation(m_state.pos);
    // Comes last, so that the parent acts on the finished turn and position together.
    m_parent.TransformTransform(placement);

    m_sprite.SetTransform(placement);
    m_sprite.SetOpacity(m_state.fade * m_opacity);
    m_sprite.SetScale(m_state.scale);
    // The fraction is dropped: 2.9 still shows frame 2.
    m_sprite.SetFrame(static_cast<int>(m_state.frame));
    m_sprite.SetColor(VecToRGB(m_state.color));
    m_sprite.Render(renderer);
}
