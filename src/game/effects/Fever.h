#pragma once

#include "framework/core/Array.h"
#include "framework/graphics/Sprite.h"
#include "shell/effects/Effect.h"
#include "shell/effects/Motion.h"

/// The word that announces fever: its letters pop in one by one, then wobble and pulse until it is
/// stopped.
class Fever : public Effect {
public:
    void Initialize(QLX::VertexBuffer* vb);
    /// `position` is the centre of the word.
    void Start(const QLX::Vec3& position, float delay);
    void Stop();

    void Simulate(float dt) override;
    void Frame() override {}
    void Render(QLX::Renderer& renderer) override;

private:
    struct Letter {
        QLX::Sprite sprite;
        QLX::Vec3 offset;  ///< From the word's centre to the letter's.
        float phase = 0;   ///< Seconds into its wobble.
    };

    QLX::Array<Letter> m_letters;
    Motion m_pulse;
    QLX::Vec3 m_position;
    float m_clock = 0;
};
