#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "framework/core/Random.h"
#include "framework/resources/Resources.h"
#include "game/round/GameUI.h"
#include "game/scenery/Skins.h"
#include "game/skater/VertData.h"
#include "host/drive/TrickPilot.h"
#include "shell/scene/GameGlobals.h"
#include "shell/scene/GameTime.h"
#include "support/BakedResources.h"
#include "support/Canvas.h"
#include "support/FreshGameData.h"

/// The game screen with the real content, for a player who is past the tutorials. A frame is one
/// step, and is drawn only on request.
class RoundFixture : public testing::Test {
protected:
    /// World units to the pixel. The screen is 768 units wide.
    static constexpr int kPixel = 8;

    RoundFixture() {
        LoadBakedResources();
        QLX::g_rng.SetKey(1);
        QLX::g_rngFast.SetKey(2);
        for (QLX::VertexBuffer** buffer : {&VB::pUIVB, &VB::pMenuVB, &VB::pGameVB}) {
            *buffer = m_canvas.Device().CreateVertexBuffer(16384, QLX::Vertex::kTraits,
                                                           QLX::USAGE_STREAM);
        }
        ResetCamera();
        RebuildView();
        m_canvas.UseGameCamera();
        g_vg.Build();
        m_save.Reset();
        m_save.SetStatData({.bestRampCount = 5, .roundCount = 5});
        m_save.SetUserData({.trickTutorialsCompleted = 3});
        LoadSkin();
        LoadHero();
    }
    ~RoundFixture() override {
        VB::pUIVB = VB::pMenuVB = VB::pGameVB = nullptr;
        QLX::Resources::GetInstance()->Purge();
    }

    void StartRound() {
        m_pilot = {};
        m_round.Initialize(VB::pGameVB);
    }

    void Coast(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            m_round.SimulateAll(kSimulationStep);
            m_round.FrameAll();
        }
    }
    void PlayFrame() {
        if (m_pilot.Watch(Rider())) Tap(0, -400);
        Coast();
    }
    void PlayUntil(const std::function<bool()>& done) {
        while (!done() && m_round.IsOpen() && !Rider().IsDead()) PlayFrame();
    }
    void PlayAirs(int airs) {
        PlayUntil([this, goal = Rider().GetRampCount() + airs] {
            return Rider().GetRampCount() == goal;
        });
    }
    /// Stops tapping, and waits until the summary has been open for a moment.
    void Crash() {
        while (!Rider().IsDead()) Coast();
        Coast(20);
    }

    void Draw() {
        m_canvas.Draw([this](QLX::Renderer& renderer) { m_round.RenderAll(renderer); });
        for (QLX::VertexBuffer* buffer : {VB::pUIVB, VB::pMenuVB, VB::pGameVB}) buffer->NextFrame();
    }

    /// These take points of the world.
    void Send(InputMessageType type, int x, int y) {
        m_round.GetInputElement()->ProcessMessageRecursive(
            {.type = type, .x = (x + 384) / kPixel, .y = (y + 512) / kPixel});
    }
    void Tap(int x, int y) {
        Send(MSG_PRESS, x, y);
        Send(MSG_RELEASE, x, y);
    }
    uint32_t ColorAt(int x, int y) {
        return m_canvas.Pixel((x + 384) / kPixel, (y + 512) / kPixel);
    }

    /// Taps a button of the screen or of what it has open.
    void Click(ButtonType type) {
        const Button* button = FindButton(m_round, type);
        ASSERT_TRUE(button);
        Tap(static_cast<int>(button->GetCenter().x), static_cast<int>(button->GetCenter().y));
    }

    const Skater3& Rider() const { return m_round.GetSkater(); }
    RoundData Record() const { return *m_save.GetRoundData(); }

    FreshGameData m_fresh;
    Canvas m_canvas{768 / kPixel, 1024 / kPixel};
    SaveState& m_save = *SaveState::GetInstance();
    GameUI m_round;
    TrickPilot m_pilot;

private:
    static const Button* FindButton(const UIElement& element, ButtonType type) {
        const auto* button = dynamic_cast<const Button*>(&element);
        if (button && button->GetButtonType() == type) return button;
        for (int i = 0; i < element.GetChildCount(); ++i) {
            if (const Button* found = FindButton(*element.GetChild(i), type)) return found;
        }
        return nullptr;
    }
};
