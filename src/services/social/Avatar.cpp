#include "services/social/Avatar.h"

#include <cmath>

#include "framework/core/Color.h"
#include "framework/core/Math.h"
#include "framework/core/Random.h"

using namespace QLX;

namespace {

/// One colour channel: a cosine across the picture less a sine down it.
class Wave {
public:
    /// `random`, from 0 to 1, sets the phase and how much of `extraSweep` the wave runs through.
    Wave(float random, float extraSweep)
        : m_phase(kTwoPi * random), m_sweep(kHalfPi + extraSweep * random) {}

    int At(float u, float v) const {
        constexpr float kMiddle = 0.7F;
        constexpr float kSwing = 0.15F;
        const float wave = std::cos(m_phase + m_sweep * u) - std::sin(m_phase + m_sweep * v);
        return static_cast<int>((kMiddle + kSwing * wave) * 255);
    }

private:
    float m_phase;
    float m_sweep;
};

}  // namespace

Surface PaintAvatar(uint32_t seed, int width, int height) {
    RNGTwister rng;
    rng.SetKey(seed);
    const Wave red(rng.GenerateF32(0, 1), kPi);
    const Wave green(rng.GenerateF32(0, 1), 1.5F * kPi);
    const Wave blue(rng.GenerateF32(0, 1), kTwoPi);

    Surface avatar(width, height, kFormatARGB32);
    for (int y = 0; y < height; ++y) {
        const float v = static_cast<float>(y) / height;
        for (int x = 0; x < width; ++x) {
            const float u = static_cast<float>(x) / width;
            avatar.SetColor(x, y, PackColor(red.At(u, v), green.At(u, v), blue.At(u, v)));
        }
    }
    return avatar;
}
