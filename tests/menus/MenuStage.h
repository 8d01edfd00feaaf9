#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/kit/Analytics.h"
#include "support/BakedResources.h"
#include "support/FreshGameData.h"
#include "support/Stage.h"

/// A stage with the real content, a new player's record and a log of the analytics events.
class MenuStage : public Stage, private kit::AnalyticsPlugin {
protected:
    MenuStage() {
        LoadBakedResources();
        Save().Reset();
        kit::InstallAnalytics(this);
    }

    static SaveState& Save() { return *SaveState::GetInstance(); }
    static UserData User() { return *Save().GetUserData(); }

    /// As the game plays a frame: a screen may move the view for it.
    void Play(int steps) {
        RebuildView();
        for (int i = 0; i < steps; ++i) m_root.SimulateAll(kSimulationStep);
        m_root.FrameAll();
        m_canvas.GetRenderer().SetTransform(QLX::TransformType::View, g_viewT);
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
    std::map<std::string, std::vector<kit::EventParams>> m_events;

private:
    void LogEvent(const std::string& name, const kit::EventParams& params,
                  bool /*timed*/) override {
        m_events[name].push_back(params);
    }
};
