/*
 * Draws and animates the stadium from a random layout that `Initialize` builds once. `Simulate`
 * advances the crowd and the beams and spawns flashes and twinkles into one shared particle pool,
 * and the render methods place the layers from back to front. People and beams are stored relative
 * to the stadium and go through `m_transform` when drawn, while particles get their place when
 * they are spawned. Simulation and drawing do nothing while the effect is inactive.
 */
#include "game/scenery/Stadium.h"

#include <cmath>

#include "framework/core/Random.h"
#include "shell/scene/Drawables.h"
#include "shell/scene/View.h"

using namespace QLX;

namespace {

/// Numbers that are left to chance, between two ends.
struct Range {
    float Draw() const { return g_rng.GenerateF32(low, high); }

    float low;
    float high;
};

constexpr FrameGrid kCrowdSheet{.frames = 25, .framesX = 7, .framesY = 4};
constexpr int kRows = 8;
constexpr float kFirstRowY = -109;
constexpr float kRowHeight = 39;
constexpr float kSeatWidth = 28;
constexpr Range kSeatScatter{-12, 12};
// Random phases and rates keep neighbours from bobbing in step.
constexpr Range kBobPhase{0, Bobbing::kPoses};
constexpr Range kBobRate{1.25f, 2};
constexpr int kBobPixels = 2;

constexpr int kStarCount = 64;
/// Flashes in a second: a few all the time, and a short storm of them every ten seconds.
constexpr float kQuietFlashRate = 4;
// This comes on top of the quiet rate, so a storm peaks at 24 flashes in a second.
constexpr float kStormFlashRate = 20;
constexpr float kStormPhaseRate = kTwoPi / 10;
// The power that narrows the storm's peak: a swing of 1 stays 1, but 0.9 already drops to about
// 0.08.
constexpr float kStormSharpness = 24;
constexpr float kFlashTime = 0.15f;
constexpr float kFlashPeak = 0.2f;
constexpr Range kFlashSize{0.9f, 1.4f};
constexpr float kFlashScatter = 6;
constexpr Vec3 kCameraHeight{0, -18, 0};

constexpr int kLightCount = 10;
constexpr Vec3 kFirstLight{-338, -372, 0};
constexpr float kLightSpacing = 76;
constexpr Range kTwinkleInterval{0.02f, 0.05f};
constexpr float kTwinkleTime = 0.7f;
constexpr float kTwinkleFullFrom = 0.3f;
constexpr float kTwinkleFullUntil = 0.7f;
constexpr float kOddLightSize = 1.5f;
constexpr Range kTwinkleSizeScatter{-0.2f, 0.2f};

/// The beams point across the stadium, to the right and to the left in turn.
constexpr std::array kBeamLights{1, 4, 5, 8};
// Where the beams that point right end; `AimBeams` mirrors x for the others.
constexpr Vec2 kBeamTarget{264, 164};
// A beam swings 18 degrees to one side of its target and 5.4 to the other.
constexpr float kSweepInwards = 0.1f * kPi;
constexpr float kSweepOutwards = 0.03f * kPi;
constexpr Range kBeamStart{0, 3};
constexpr Range kBeamSpeed{0.15f * kPi, 0.25f * kPi};
constexpr Vec2 kBeamBreath{0.15f, 0.05f};

Vec3 LightPos(int light) {
    return kFirstLight + kAxisX * (kLightSpacing * light);
}

/// Swings from 0 to 1 and back in one turn of `phase`.
float Swing(float phase) {
    return 0.5f - 0.5f * std::cos(phase);
}

}  // namespace

void Stadium::Initialize(VertexBuffer* vb) {
    const ScreenBounds screen = GetScreenBounds();
    SetUpSprite(m_backdrop, vb, "stadium_bg");
    SetUpSprite(m_ramp, vb, "stadium_vg", kBottomCenter);
    // The middle of the screen's bottom edge, which matches the ramp sprite's bottom centre
    // anchor.
    m_rampAnchor = {0, screen.max.y, 0};

    SeatPeople(vb, screen.Width());
    m_stars.Initialize(vb, kStarCount, "star", SHADER_TEXTURE);
    AimBeams(vb);
    m_clock = m_flashesOwed = m_lightCountdown = 0;
    SetActive(true);
}

// Rows are pushed from the top down and drawn in that order, so a nearer row covers the one behind
// it.
void Stadium::SeatPeople(VertexBuffer* vb, float width) {
    AnimationData sheet = GetAnimResource("crowd");
    sheet.InitFrames(kCrowdSheet.frames, kCrowdSheet.framesX, kCrowdSheet.framesY);
    const int seats = static_cast<int>(width / kSeatWidth);
    // Whole seats rarely fill the width, and odd rows shift right by what is left over. At a width
    // of 800 there are 28 seats in 784, so even rows start from -392 and odd ones from -376.
    const float rowWidth = seats * kSeatWidth;

    // Initialising again seats a new crowd instead of adding to the old one.
    m_people.RemoveAll();
    for (int row = 0; row < kRows; ++row) {
        const float left = -rowWidth / 2 + (row % 2 == 1 ? width - rowWidth : 0);
        for (int seat = 0; seat < seats; ++seat) {
            Person& person = m_people.Push();
            person.picture = sheet.GetFrameAnim(g_rng.GenerateU32(0, kCrowdSheet.frames - 1));
            // Without its top row of pixels, the frame above cannot bleed in.
            person.picture.Contract(0, 1, 0, 0);
            SetUpSprite(person.sprite, vb, person.picture, kBottomCenter);
            person.pos = {left + kSeatWidth * seat + sheet.width / 4.0f + kSeatScatter.Draw(),
                          kFirstRowY + kRowHeight * row, 0};
            person.bobbing = {.phase = kBobPhase.Draw(), .rate = kBobRate.Draw()};
        }
    }
}

void Stadium::AimBeams(VertexBuffer* vb) {
    const AnimationData picture = GetAnimResource("light_beam");
    for (int i = 0; i < std::ssize(m_beams); ++i) {
        const bool toRight = i % 2 == 0;
        Beam& beam = m_beams[i];
        beam.pos = LightPos(kBeamLights[i]);
        // For the first beam, light 1 stands at (-262, -372), so its reach is (526, 536) and its
        // length about 751.
        const Vec3 reach =
            Vec3{toRight ? kBeamTarget.x : -kBeamTarget.x, kBeamTarget.y, 0} - beam.pos;

        const float angle = VecAngle(reach.x, -reach.y);
        // The two directions mirror each other, so the wide and the narrow side of the sweep
        // change places. Both span 0.13 pi.
        beam.fromAngle = angle - (toRight ? kSweepInwards : kSweepOutwards);
        beam.toAngle = angle + (toRight ? kSweepOutwards : kSweepInwards);
        beam.clock = kBeamStart.Draw();
        beam.speed = kBeamSpeed.Draw();
        SetUpSprite(beam.sprite, vb, picture, kTopCenter, SHADER_TEXTURE_ADDITIVE);
        // As long as the way to the target, so the beam ends there when its scale is 1.
        beam.sprite.SetSize({picture.GetSize().x, VecLength(reach)});
    }
}

void Stadium::Simulate(float dt) {
    if (!IsActive()) return;
    m_clock += dt;
    for (Person& person : m_people) {
        person.bobbing.Advance(dt);
        // A fresh copy in each step: contracting `person.picture` itself would shrink it further
        // with every bob.
        AnimationData picture = person.picture;
        if (person.bobbing.GetPose() == 1) picture.Contract(0, 0, 0, kBobPixels);
        person.sprite.SetAnimation(picture);
    }
    FlashCameras(dt);
    TwinkleLights(dt);
    for (Beam& beam : m_beams) beam.clock += dt;
    m_stars.Simulate(dt);
}

void Stadium::FlashCameras(float dt) {
    const float storm = std::pow(Swing(m_clock * kStormPhaseRate), kStormSharpness);
    // Fractions of a flash add up across steps. At the quiet rate and 60 steps in a second, each
    // step owes about 0.07, which makes one flash in some 15 steps.
    m_flashesOwed += (kQuietFlashRate + kStormFlashRate * storm) * dt;
    const int count = static_cast<int>(m_flashesOwed);
    m_flashesOwed -= count;

    // The check for an empty crowd also keeps `GetCount() - 1` below from wrapping around.
    for (int i = 0; i < count && !m_people.IsEmpty(); ++i) {
        // Several flashes of one step are spread over it: three in 0.03 seconds get the offsets 0,
        // 0.01 and 0.02.
        Particle* flash = m_stars.Spawn(kFlashTime, i * dt / count);
        // Without a particle, the rest of this step's flashes are dropped; they have already been
        // taken off what is owed.
        if (!flash) return;

        const float size = kFlashSize.Draw();
        const Person& person = m_people[g_rng.GenerateU32(0, m_people.GetCount() - 1)];
        flash->GetState().pos = m_transform.GetTranslation() + person.pos + kCameraHeight +
                                DrawScatter(g_rng, kFlashScatter);
        flash->AddScale(0, {size, size});
        // Fade times are shares of the particle's life, so a flash is brightest after 0.2 * 0.15 =
        // 0.03 seconds.
        flash->AddFade(0, 0);
        flash->AddFade(kFlashPeak, 1);
        flash->AddFade(1, 0);
    }
}

void Stadium::TwinkleLights(float dt) {
    m_lightCountdown -= dt;
    if (m_lightCountdown >= 0) return;
    // Adding to the countdown, rather than setting it, carries the overrun into the next interval.
    // One step lights at most one twinkle.
    m_lightCountdown += kTwinkleInterval.Draw();
    Particle* twinkle = m_stars.Spawn(kTwinkleTime, 0);
    // `m_nextLight` has not moved yet, so the same light gets the next try.
    if (!twinkle) return;

    // Odd lights come out between 1.3 and 1.7 in size, even ones between 0.8 and 1.2.
    const float size = (m_nextLight % 2 == 1 ? kOddLightSize : 1) + kTwinkleSizeScatter.Draw();
    twinkle->GetState().pos = m_transform.GetTranslation() + LightPos(m_nextLight);
    twinkle->AddScale(0, {size, size});
    twinkle->AddFade(0, 0);
    twinkle->AddFade(kTwinkleFullFrom, 1);
    twinkle->AddFade(kTwinkleFullUntil, 1);
    twinkle->AddFade(1, 0);
    m_nextLight = (m_nextLight + 1) % kLightCount;
}

void Stadium::Render(Renderer& renderer) {
    RenderBG(renderer);
    RenderVG(renderer);
}

void Stadium::RenderBG(Renderer& renderer) {
    if (!IsActive()) return;
    m_backdrop.SetTransform(m_transform);
    m_backdrop.Render(renderer);
    for (Person& person : m_people) {
        person.sprite.SetPos(ToWorld(person.pos));
        person.sprite.Render(renderer);
    }
    m_stars.Render(renderer);
    for (Beam& beam : m_beams) RenderBeam(beam, renderer);
}

void Stadium::RenderBeam(Beam& beam, Renderer& renderer) const {
    // One turn of the phase is a sweep there and back, which takes 8 seconds at the highest speed
    // and about 13 at the lowest.
    const float phase = beam.speed * beam.clock;
    const float sweep = Swing(phase);
    Transform placement = m_transform;
    // The picture hangs straight down, a quarter turn from where angles count.
    placement.RotateZ(sweep * beam.toAngle + (1 - sweep) * beam.fromAngle + kHalfPi);
    placement.SetTranslation(ToWorld(beam.pos));

    beam.sprite.SetTransform(placement);
    // Width changes by up to 15 percent and length by 5. The beam is largest halfway through the
    // sweep out and smallest halfway back.
    beam.sprite.SetScale(Vec2{1, 1} + kBeamBreath * std::sin(phase));
    beam.sprite.Render(renderer);
}

void Stadium::RenderVG(Renderer& renderer) {
    if (!IsActive()) return;
    m_ramp.SetTransform(m_transform);
    // Set after the transform, whose own position it replaces.
    m_ramp.SetPos(ToWorld(m_rampAnchor));
    m_ramp.Render(renderer);
}

Vec3 Stadium::ToWorld(Vec3 pos) const {
    m_transform.TransformPos(pos);
    return pos;
}
