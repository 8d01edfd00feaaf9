#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <random>

#include "platform/engine/Events.h"

class Driver;
class Witness;

/// Does to the game whatever a person and their phone can, in any order and at any moment.
class RandomPlayer {
public:
    RandomPlayer(Driver& driver, Witness& witness, uint32_t seed)
        : m_driver(driver), m_witness(witness), m_random(seed) {}

    /// One deed, which may last from no frame to a stretch of a round.
    void DoSomething();

private:
    /// More than the game has slots for.
    static constexpr int kFingers = 7;

    void Wait();
    void TapAnywhere();
    void TapButton();
    void MashButtons();
    void Drag();
    void MoveOneFinger();
    void LiftAllFingers();
    void PressKey();
    void PlayWell();
    void ChangeAdStock();
    void GoToBackground();
    void LoseContext();

    bool IsRiding() const;
    void Frames(int count);
    void Tap(engine::Point point, int framesHeld);
    /// Puts the finger down there, or moves it there.
    void Touch(int finger, engine::Point point);
    void Lift(int finger, engine::TouchPhase phase = engine::TouchPhase::Ended);

    /// From 0 to `count` - 1.
    int Below(int count) { return static_cast<int>(m_random() % count); }
    bool OneIn(int count) { return Below(count) == 0; }
    /// In the view, or a little outside it.
    engine::Point AnyPoint();
    /// Any point when there is no button.
    engine::Point AnyButton();

    Driver& m_driver;
    Witness& m_witness;
    std::mt19937 m_random;
    /// Where the fingers that are down are.
    std::array<std::optional<engine::Point>, kFingers> m_fingers;
};
