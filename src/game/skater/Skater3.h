#pragma once

#include <array>

#include "game/data/TrickData.h"
#include "game/effects/Burst.h"
#include "game/effects/FeverTrail.h"
#include "game/effects/GrindSparks.h"
#include "game/skater/RiderPrompts.h"
#include "game/skater/Scoring.h"
#include "game/skater/Skater.h"
#include "game/skater/SkaterFrame.h"

/// The latest tap's rating; a plant is Perfect. The game screen resets it at the landing.
inline Rating g_trickRating = Rating::Failed;

/// The easter egg at a score of 420. The game screen starts it, and the next rating ends it.
enum class EggStage { Off, Running, Over };
inline EggStage g_420stage = EggStage::Off;

/// The game's rider. He rides the ramp unaided and spins in every air, and crashes unless he is
/// tapped while his board is nearly upright. He scores into the `RoundData`.
class Skater3 : public Skater {
public:
    /// Where the board is in its spin.
    struct Spin {
        bool IsInLandingWindow() const { return quarter == 0 && turns >= 1; }

        int quarter = 0;   ///< 0 is upright, 3 the quarter before that.
        int turns = 0;     ///< The next turn counts from the start of its upright quarter.
        float window = 0;  ///< From 0 to 1 through the quarter.
    };

    struct TrickRecord {
        enum class State { Idle, Armed, Done };

        /// Armed recently enough to come off now.
        bool IsPrimed() const { return state == State::Armed && timer <= limit; }

        int points = 0;  ///< Of the latest one, until they are taken to be announced.
        State state = State::Idle;
        int count = 0;    ///< In this round.
        float timer = 0;  ///< Seconds since it was armed, or since take-off.
        float limit = 0;  ///< For how many seconds it stays primed.
        bool perfect = false;
    };

    /// The trick tutorials come in this order, one in each round, and stop the rider until the tap.
    enum class Tutorial { None, Tap, Grind, Plant, Fakie };

    enum class TapOutcome {
        Ignored,
        ArmsRampTricks,  ///< A fakie at the middle, or a plant at the lip, whichever comes in time.
        ArmsGrind,
        Plant,
        Rated,  ///< As `RateLanding` rates the spin's window.
        TooSoon,
        TooLate,
    };

    void Initialize(QLX::VertexBuffer* vb) override;
    /// While a burst plays, all else stands still.
    void Simulate(float dt) override;
    void Tap() override;
    void Frame() override;
    void Render(QLX::Renderer& renderer) override;
    /// Draws him as he was recorded. The sprites stay that way until the next `Frame`.
    void RenderShot(const SkaterFrame& frame, QLX::Renderer& renderer);

    /// The points of a trick that has not been announced yet, or 0. They are handed out once.
    int TakeTrickPoints(TrickKind kind);
    const TrickRecord& GetTrick(TrickKind kind) const { return m_tricks[static_cast<int>(kind)]; }

    /// What a tap would do now.
    TapOutcome JudgeTap() const;
    /// The rating that a tap would get now: Failed also when it would not be rated.
    Rating GetRatingNow() const;

    Spin GetSpin() const;
    /// The landing windows that he has reached in this air, or in the last one while he rides.
    int GetTurns() const { return m_turns; }
    /// The turns that there is time for in this air.
    int GetTargetTurns() const { return m_targetTurns; }
    /// From the start of the air's last landing window until he is tapped or comes down.
    bool IsInLastTurn() const { return m_phase == Phase::InAir && m_turns >= m_targetTurns; }

    int GetPerfectStreak() const { return m_perfectStreak; }
    /// Whether the latest rating was Perfect.
    bool IsPerfect() const { return m_perfectStreak > 0; }
    /// He rides backwards from a fakie until his next landing.
    bool IsFakie() const { return m_fakie; }
    Tutorial GetTutorial() const { return m_tutorial; }
    /// A tutorial is asking for a tap.
    bool IsHeld() const { return m_hold; }

private:
    static constexpr float kPlantTime = 0.8f;

    TrickRecord& Trick(TrickKind kind) { return m_tricks[static_cast<int>(kind)]; }
    /// A further tap breaks a plant that is done. One armed on the ramp is idle again at take-off.
    bool IsInPlant() const { return GetTrick(TrickKind::Plant).state == TrickRecord::State::Done; }

    // Skater3.cpp: the step.
    void ChooseTutorial();
    void Step(float dt);
    void AdvanceClocks(float dt);
    bool IsStoppedByTutorial() const;
    void Animate(float dt);
    void Travel(float dt);
    void Straighten(float dt);
    void UpdateEffects(float dt, const QLX::Transform& spinPose);
    void RecordReplayFrame();

    // Skater3Flight.cpp: from take-off to the ramp.
    void PrepareNextAir();
    void TakeOff();
    void PlanTurns();
    void AdvanceSpin(float dt);
    float NearestWholeTurn() const;
    void TouchRamp();
    void Land();
    void Crash();
    void Cry();

    // Skater3Tricks.cpp: taps, and the tricks that come of them.
    void Arm(TrickKind kind, Tutorial taughtBy, const char* tutorialEvent);
    void EndSpin(Move move);
    void Plant();
    void StickLanding();
    void Bail(const wchar_t* textId);
    void Reward(TrickKind kind, Rating rating);
    void TurnFakie();
    void Grind();
    void Score(TrickKind kind, Rating rating);

    // Skater3Drawing.cpp
    QLX::Transform Pose(float twist) const;
    float Twist() const;
    float FacingSign() const { return m_facing ? 1 : -1; }
    SkaterFrame Snapshot() const;
    void Dress(const SkaterFrame& frame);
    bool NeedsExclaim() const;

    std::array<TrickRecord, kTrickKindCount> m_tricks;
    QLX::Transform m_pose;
    float m_spinAngle = 0;  ///< Radians turned in this air, with a sign.
    float m_spinRate = 0;
    float m_spinDirection = 1;
    float m_gravity = 0;
    float m_apexHeight = 0;  ///< Of the next air, above the lip.
    int m_targetTurns = 0;
    int m_turns = 0;
    int m_turnsAnnounced = 0;
    int m_perfectStreak = 0;
    float m_plantTimer = 0;  ///< Runs down while he leans into a plant.
    float m_feverTime = 0;   ///< Runs down while he leaves a trail.
    float m_timeSinceCrash = 0;
    Tutorial m_tutorial = Tutorial::None;
    bool m_hold = false;
    bool m_fakie = false;

    RiderPrompts m_prompts;
    Burst m_burst;
    FeverTrail m_trail;
    GrindSparks m_sparks;
};
