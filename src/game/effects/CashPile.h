#pragma once

#include "framework/core/Array.h"
#include "framework/graphics/Sprite.h"
#include "framework/text/TextBox.h"
#include "shell/effects/Effect.h"

/// The piles of cash that drop onto the ramp's floor, and that the rider collects by passing them.
class CashPile : public Effect {
public:
    /// `base` is the middle of the row that the piles land in.
    void Initialize(QLX::VertexBuffer* vb, const QLX::Vec3& base);

    /// Drops a pile after `delay` seconds, unless every pile is in use.
    void AddValue(int value, float delay);
    /// Credits the `RoundData` with the piles that lie behind a rider at `x`, also those still to
    /// fall. `direction` is +1 when he moves right and -1 when he moves left.
    void Pickup(float x, float direction);
    /// Every pile vanishes, unpaid.
    void Clear();

    void Simulate(float dt) override;
    void Frame() override {}
    void Render(QLX::Renderer& renderer) override;

private:
    struct Pile {
        enum class State { Free, Dropped, Collected };

        bool IsInSight() const { return state == State::Dropped && clock > 0; }
        void Fall(float dt);
        void FloatAway(float dt);

        QLX::Sprite sprite;
        QLX::TextBox label;
        QLX::Vec3 restPos;
        QLX::Vec3 pos;
        float fallSpeed = 0;
        int value = 0;
        State state = State::Free;
        float clock = 0;  ///< Seconds since the drop; negative during the delay.
    };

    QLX::Vec3 DrawRestPos();

    QLX::Array<Pile> m_piles;
    QLX::Array<int> m_slotOrder;
    int m_nextSlot = 0;
    QLX::Vec3 m_base;
    QLX::CString<wchar_t> m_text;
};
