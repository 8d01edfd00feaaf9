/*
 * Plays the game at random through the driver. DoSomething draws one deed by weight, and the deeds
 * are built from Touch, Lift and Frames. m_fingers holds the last point of each finger that is
 * down, which decides the phase of the next touch; a deed may leave fingers down for later ones to
 * find. Frames hands every frame it steps to the witness for checking.
 */
#include "soak/RandomPlayer.h"

#include <cmath>
#include <stdexcept>
#include <vector>

#include "app/MenuScene.h"
#include "game/data/GameData.h"
#include "game/data/SaveState.h"
#include "host/drive/Driver.h"
#include "host/drive/TrickPilot.h"
#include "platform/engine/Clock.h"
#include "shell/scene/GameTime.h"
#include "soak/UITree.h"
#include "soak/Witness.h"

using engine::Point;
using engine::TouchPhase;

void RandomPlayer::DoSomething() {
    struct Deed {
        int weight;
        void (RandomPlayer::*run)();
    };
    static constexpr Deed kDeeds[] = {
        {30, &RandomPlayer::Wait},           {20, &RandomPlayer::TapAnywhere},
        {40, &RandomPlayer::TapButton},      {10, &RandomPlayer::MashButtons},
        {15, &RandomPlayer::Drag},           {30, &RandomPlayer::MoveOneFinger},
        {20, &RandomPlayer::LiftAllFingers}, {4, &RandomPlayer::PressKey},
        {25, &RandomPlayer::PlayWell},       {2, &RandomPlayer::ChangeAdStock},
        {3, &RandomPlayer::GoToBackground},  {1, &RandomPlayer::LoseContext},
    };

    int total = 0;
    for (const Deed& deed : kDeeds) total += deed.weight;
    const Deed* deed = kDeeds;
    // The weights add up to 200. A lot of 55 loses 30 to Wait and 20 to TapAnywhere and stops at
    // TapButton, because 5 is below 40. A lot below the total cannot run past the last deed.
    for (int lot = Below(total); lot >= deed->weight; ++deed) lot -= deed->weight;
    (this->*deed->run)();
}

void RandomPlayer::Wait() {
    Frames(Below(30));
    // Long enough to see a video to its end.
    const int adFrames = static_cast<int>(HouseAds::kSeconds / m_driver.GetFrameSeconds());
    if (m_driver.GetServices().card.IsOpen() && OneIn(2)) Frames(adFrames);
}

void RandomPlayer::TapAnywhere() {
    const Point point = AnyPoint();
    Tap(point, Below(3));
}

void RandomPlayer::TapButton() {
    const Point point = AnyButton();
    Tap(point, Below(3));
    Frames(Below(4));
}

/// Several buttons held at once, or hit one after the other within a frame.
void RandomPlayer::MashButtons() {
    const bool together = OneIn(2);
    for (int finger = 0; finger < 3; ++finger) {
        const Point point = AnyButton();
        together ? Touch(finger, point) : Tap(point, 0);
    }
    Frames(Below(2));
    LiftAllFingers();
}

void RandomPlayer::Drag() {
    const Point from = OneIn(3) ? AnyButton() : AnyPoint();
    const Point to = AnyPoint();
    // At least 1, because it is a divisor below. The loop includes the last step, so both ends are
    // touched.
    const int steps = 1 + Below(10);
    // With the finger still down, the first touch would be a move and not a press.
    Lift(0);
    for (int step = 0; step <= steps; ++step) {
        const float f = static_cast<float>(step) / steps;
        Touch(0, {std::lerp(from.x, to.x, f), std::lerp(from.y, to.y, f)});
        Frames(Below(2));
    }
    // One drag in four leaves the finger down for the deeds that follow.
    if (!OneIn(4)) Lift(0);
}

void RandomPlayer::MoveOneFinger() {
    const int finger = Below(kFingers);
    if (m_fingers[finger] && OneIn(2)) {
        Lift(finger, OneIn(3) ? TouchPhase::Cancelled : TouchPhase::Ended);
    } else {
        Touch(finger, OneIn(3) ? AnyButton() : AnyPoint());
    }
}

void RandomPlayer::LiftAllFingers() {
    for (int finger = 0; finger < kFingers; ++finger) Lift(finger);
}

void RandomPlayer::PressKey() {
    // Some lie outside the game's keyboard.
    const int key = Below(300) - 10;
    m_driver.GetEngine().DeliverKey(key, true);
    Frames(Below(2));
    m_driver.GetEngine().DeliverKey(key, false);
}

/// Goes for one of the location's challenges, and then for fever.
void RandomPlayer::PlayWell() {
    if (!IsRiding()) return;
    // The rate button is hit long before a success, and the game would never ask for a rating.
    SaveState::GetInstance()->EditUserData([](UserData& user) { user.ratePopupCount = 0; });
    // Fingers left down by earlier deeds would mix with the pilot's taps.
    LiftAllFingers();
    TrickPilot pilot;
    const GameData& data = *GameData::GetInstance();
    const int location = SaveState::GetInstance()->GetUserData()->locationIndex;
    if (const ChallengeData* challenge = data.GetChallenge(location, Below(3))) {
        for (const TrickData& trick : challenge->tricks) {
            // A count below 1 still asks for the trick once.
            for (int i = 0; i < std::max(trick.count, 1); ++i) pilot.WantForChallenge(trick);
        }
    }

    const GameUI& round = m_driver.GetScene().GetGameUI();
    const engine::Size view = m_driver.GetEngine().GetView().FrameSize();
    const int seconds = OneIn(4) ? Below(60) : Below(12);
    for (double time = 0; time < seconds && IsRiding(); time += m_driver.GetFrameSeconds()) {
        // Watch stands first so that the pilot sees every frame of the loop, even while the
        // tutorial is shown.
        if (pilot.Watch(round.GetSkater()) || round.IsTutorialShown()) {
            Tap({view.width / 2.0f, view.height / 2.0f}, 0);
        }
        if (OneIn(2000)) LoseContext();
        Frames(1);
    }
}

void RandomPlayer::ChangeAdStock() {
    using enum HouseAds::Stock;
    m_driver.GetServices().ads.SetStock(std::array{None, RewardedVideos, All}[Below(3)]);
}

void RandomPlayer::GoToBackground() {
    m_driver.GetEngine().EnterBackground();
    Frames(Below(3));
    // The simulated clock jumps without any waiting: one time in four by up to 99999 seconds,
    // which is more than a day, and otherwise by at most 4.
    engine::AdvanceSimulatedClock(std::chrono::seconds(OneIn(4) ? Below(100000) : Below(5)));
    if (OneIn(2)) LiftAllFingers();
    if (OneIn(4)) LoseContext();
    m_driver.GetEngine().EnterForeground();
}

void RandomPlayer::LoseContext() {
    // An error would go with the context.
    m_witness.Check();
    // The exception reaches main, which reports it and ends the run as a failure.
    if (!m_driver.GetEngine().LoseContext()) throw std::runtime_error("no new context to be had");
    m_witness.Count("ContextLost");
}

// A pause, a death or an open card makes this false in the middle of a round, which also ends the
// loop in PlayWell.
bool RandomPlayer::IsRiding() const {
    const MenuScene& scene = m_driver.GetScene();
    return scene.GetStage() == MenuScene::Stage::Round && !IsGamePaused() &&
           !scene.GetGameUI().GetSkater().IsDead() && !m_driver.GetServices().card.IsOpen();
}

void RandomPlayer::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        m_driver.StepFrame();
        m_witness.CheckFrame();
    }
}

// Starts with finger 0 up and leaves it up. With no frames held, press and lift both fall between
// two frames.
void RandomPlayer::Tap(Point point, int framesHeld) {
    Lift(0);
    Touch(0, point);
    Frames(framesHeld);
    Lift(0);
}

void RandomPlayer::Touch(int finger, Point point) {
    const TouchPhase phase = m_fingers[finger] ? TouchPhase::Moved : TouchPhase::Began;
    m_fingers[finger] = point;
    m_driver.GetEngine().DeliverTouch(phase, {.id = finger, .location = point, .force = 1});
}

void RandomPlayer::Lift(int finger, TouchPhase phase) {
    // Empties the slot while reading it, so lifting a finger that is not down sends nothing.
    if (const auto point = std::exchange(m_fingers[finger], std::nullopt)) {
        m_driver.GetEngine().DeliverTouch(phase, {.id = finger, .location = *point});
    }
}

Point RandomPlayer::AnyPoint() {
    const engine::Size view = m_driver.GetEngine().GetView().FrameSize();
    // The number runs from -50 to 1049 thousandths, so some points fall up to 5 percent outside
    // the view.
    const auto along = [this](int length) { return (Below(1100) - 50) / 1000.0f * length; };
    return {along(view.width), along(view.height)};
}

Point RandomPlayer::AnyButton() {
    // A round's only button pauses it, and few rounds would get to their end.
    if (IsRiding() && !OneIn(10)) return AnyPoint();

    const engine::Size view = m_driver.GetEngine().GetView().FrameSize();
    std::vector<Point> inView;
    const auto add = [&](const QLX::Vec3& center) {
        // World points are measured from the middle of the view. With a world 1024 high and a view
        // 1920 high the scale is 1.875, so a centre at y = 256 lies at 960 + 480 = 1440.
        const QLX::Vec3 offset = center * (view.height / kWorldHeight);
        if (std::abs(offset.x) * 2 > view.width || std::abs(offset.y) * 2 > view.height) return;
        inView.push_back({view.width / 2.0f + offset.x, view.height / 2.0f + offset.y});
    };
    if (m_driver.GetServices().card.IsOpen()) {
        add(Card::kButtonCenter);
    } else {
        ForEachElement(m_driver.GetScene().GetInputElement(), [&](const UIElement& element) {
            if (const auto* button = dynamic_cast<const Button*>(&element))
                add(button->GetCenter());
        });
    }
    // With no button in view there is nothing to choose from, and any point has to do.
    return inView.empty() ? AnyPoint() : inView[Below(static_cast<int>(inView.size()))];
}
