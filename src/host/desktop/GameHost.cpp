#include "host/desktop/GameHost.h"

#include <algorithm>
#include <vector>

#include "app/GameApplication.h"
#include "framework/io/PackKey.h"
#include "framework/resources/ResourceLoader.h"
#include "host/desktop/Painter.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"

using namespace QLX;

namespace {

/// Ahead of the game's listener, so that an open card keeps the touches to itself.
constexpr int kOverlayPriority = 0;
/// A stall counts for no more than this, in seconds, against the time that a card is shown.
constexpr float kLongestServiceStep = 0.25f;

/// The game itself skips what it cannot load, and would show a black window.
bool CanReadResources() {
    g_resKey = DerivePackKey();
    return GetResourceXML().FindNode(L"Resources") != nullptr;
}

/// One bad shader makes many complaints, so a failed launch passes on only the first, in `cause`.
bool LaunchQuietly(engine::Engine& engine, std::string& cause) {
    struct Line {
        engine::LogLevel level;
        std::string tag;
        std::string text;
    };
    std::vector<Line> lines;
    engine::SetLogSink([&lines](engine::LogLevel level, auto tag, auto text) {
        lines.push_back({level, std::string(tag), std::string(text)});
    });
    const bool launched = engine.Launch(CreateApplication());
    engine::SetLogSink({});

    if (launched) {
        for (const Line& line : lines) {
            engine::Log(line.level, line.tag.c_str(), "%s", line.text.c_str());
        }
        return true;
    }
    const auto first = std::ranges::find(lines, engine::LogLevel::Error, &Line::level);
    cause = first == lines.end() ? "OpenGL refuses the frame's format"
                                 : first->text.substr(0, first->text.find('\n'));
    return false;
}

}  // namespace

GameHost::GameHost(std::unique_ptr<engine::Engine> engine, Outside& outside)
    : m_engine(std::move(engine)), m_services(outside) {}

GameHost::~GameHost() = default;

bool GameHost::Launch(std::string& error) {
    if (!CanReadResources()) {
        error = "the game's assets are missing or damaged: cannot read " +
                engine::AssetsDirectory() + kResourcePackName;
        return false;
    }
    if (std::string cause; !LaunchQuietly(*m_engine, cause)) {
        error = "cannot set up drawing from " + engine::AssetsDirectory() + ": " + cause;
        return false;
    }
    m_painter = std::make_unique<Painter>();
    m_engine->SetOverlay([this] { DrawOverlay(); });
    m_engine->Events().AddTouchListener(m_services.notice.MakeTouchListener(), kOverlayPriority);
    m_engine->Events().AddTouchListener(m_services.card.MakeTouchListener(), kOverlayPriority);
    return true;
}

void GameHost::StepFrame(float dt) {
    if (!m_engine->IsAnimating()) return;
    m_services.Update(std::min(dt, kLongestServiceStep));
    m_engine->StepFrame(dt);
}

void GameHost::DrawOverlay() {
    m_services.card.Draw(*m_painter);
    m_services.notice.Draw(*m_painter);
    m_painter->Flush();
}
