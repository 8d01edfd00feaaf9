#pragma once

#include "framework/core/Array.h"
#include "framework/graphics/Sprite.h"
#include "game/effects/CashPile.h"
#include "game/skater/Body.h"
#include "game/skater/LooseBoard.h"
#include "game/skater/MoveAnimation.h"
#include "services/sound/SoundIds.h"
#include "shell/effects/Effect.h"

/// What every rider has: a body on the ramp, moves, a board to lose and cash to pick up. Its own
/// `Simulate` and `Tap` play a simpler game than that of `Skater3`, in which a tap changes the pose
/// and the rider must come down in the one he left in.
class Skater : public Effect {
public:
    enum class Phase {
        Riding,
        InAir,
        Tapped,  ///< Still in the air.
    };

    /// Stands him on the left lip of `g_vg`, which must have been built.
    virtual void Initialize(QLX::VertexBuffer* vb);
    virtual void Tap();
    void Simulate(float dt) override;
    void Frame() override {}
    void Render(QLX::Renderer& renderer) override;

    void SetInput(bool held) { m_inputHeld = held; }

    /// On or below the level of the lips.
    bool IsLanded() const;
    bool IsNailed() const { return GetMove() == Move::Nailed; }
    bool IsFalling() const { return GetMove() == Move::Falling; }
    bool IsDead() const { return GetMove() >= Move::Crashed; }

    Phase GetPhase() const { return m_phase; }
    Move GetMove() const { return m_animation.GetMove(); }
    const QLX::Vec3& GetPos() const { return m_body.position; }
    const QLX::Vec3& GetVelocity() const { return m_body.velocity; }
    /// The airs landed in this round.
    int GetRampCount() const { return m_rampCount; }
    const LooseBoard& GetBoard() const { return m_board; }

protected:
    /// The size of a cell of the rider's sheet, and the point in it that touches the ramp.
    static constexpr QLX::Vec2 kCellSize{122, 108};
    static constexpr QLX::Vec2 kPivot{60, 104};

    /// How a fallen rider comes to rest.
    struct Braking {
        float gripSpeed = 256;   ///< Below this speed he starts to catch on the ramp.
        float restDepth = 0.2f;  ///< He can lie still within this share of the depth off the floor.
    };

    /// One step of the simple game, with `push` added to what drives him along the ramp.
    void SimulatePoses(float dt, const QLX::Vec3& push, const Braking& braking);
    void SimBoard(float dt);

    /// The acceleration that would bring him to `speed` in a second, in the direction he has.
    QLX::Vec3 PullTowards(float speed) const;
    /// Adds the friction on a fallen rider to `acceleration`, or stops him altogether.
    void Brake(QLX::Vec3& acceleration, const Braking& braking, float extraFriction);
    void FaceAlongRamp(bool backwards);
    void CollectCash();
    void DropCash(float delay);

    bool IsOnRight() const { return m_body.position.x > 0; }
    /// The angle at which he stands on the wall that he is at.
    float WallAngle() const;
    /// The sound that fits the selected hero.
    static SoundEvent Voice(SoundEvent male, SoundEvent female);

    Body m_body;
    MoveAnimation m_animation;
    Phase m_phase = Phase::Riding;
    float m_airClock = 0;
    int m_rampCount = 0;
    bool m_facing = false;  ///< Mirrors both sprites.
    bool m_inputHeld = false;
    LooseBoard m_board;
    CashPile m_cashPile;
    QLX::Sprite m_bodySprite;
    QLX::Sprite m_boardSprite;

private:
    void InitializeSprite(QLX::Sprite& sprite, QLX::VertexBuffer* vb, int cell);
    void DrawTapPattern();
    void StrikePose(Move pose);
    void CyclePoses(float dt);
    void StruckByBoard(float side);

    QLX::Array<Move> m_tapPattern;
    int m_tapPatternIndex = 0;
};
