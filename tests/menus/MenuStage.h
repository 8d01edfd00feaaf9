#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/core/QLXPlatform.h"
#include "platform/kit/Analytics.h"
#include "support/BakedResources.h"
#include "support/FreshGameData.h"
#include "support/Stage.h"

/// A stage with the real content, a new player's record and a log of the analytics events.
class MenuStage : public Stage, private kit::AnalyticsPlugin {
protected:
    using Events = std::vector<kit::EventParams>;

    MenuStage() {
        LoadBakedResources();
        Save().Reset();
        kit::InstallAnalytics(this);
    }

    static SaveState& Save() { return *SaveState::GetInstance(); }
    static UserData User() { return *Save().GetUserData(); }
    /// Installed three days ago, and played for two hours of which the last is not yet recorded.
    static void AgePlayer() {
        constexpr uint32_t kHour = 3600;
        const auto now = static_cast<uint32_t>(QLX::QLXPlatform::GetEpochTime());
        Save().EditUserData([now](UserData& user) {
            user.installTime = now - 72 * kHour;
            user.lastActivityTime = now - kHour;
            user.runTime = kHour;
        });
    }

    /// As the game plays a frame: a screen may move the view for it.
    void Play(int steps) {
        RebuildView();
        for (int i = 0; i < steps; ++i) m_root.SimulateAll(kSimulationStep);
        m_root.FrameAll();
        m_canvas.GetRenderer().SetTransform(QLX::TRANSFORM_VIEW, g_viewT);
        m_canvas.Draw([this](QLX::Renderer& renderer) { m_root.RenderAll(renderer); });
    }

    /// Moves the finger evenly, a step at a time, and leaves it down.
    void Drag(float fromY, float toY, int steps) {
        Press(0, fromY);
        for (int i = 1; i <= steps; ++i) {
            Move(0, fromY + (toY - fromY) * i / steps);
            Play(1);
        }
    }

    FreshGameData m_data;
    std::map<std::string, Events> m_events;

private:
    void LogEvent(const std::string& name, const kit::EventParams& params,
                  bool /*timed*/) override {
        m_events[name].push_back(params);
    }
};
