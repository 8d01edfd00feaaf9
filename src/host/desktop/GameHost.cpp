#include "host/desktop/GameHost.h"

#include <algorithm>

#include "app/GameApplication.h"
#include "framework/io/PackKey.h"
#include "framework/resources/ResourceLoader.h"
#include "host/desktop/Painter.h"
#include "platform/engine/Files.h"

using namespace QLX;

namespace {

/// Ahead of the game's listener, so that an open card keeps the touches to itself.
constexpr int kCardPriority = 0;
/// A stall counts for no more than this, in seconds, against the time that a card is shown.
constexpr float kLongestServiceStep = 0.25f;

/// The game itself skips what it cannot load, and would show a black window.
bool CanReadResources() {
    g_resKey = DerivePackKey();
    return GetResourceXML().FindNode(L"Resources") != nullptr;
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
    if (!m_engine->Launch(CreateApplication())) {
        error = "cannot set up drawing with the shaders in " + engine::AssetsDirectory();
        return false;
    }
    m_painter = std::make_unique<Painter>();
    m_engine->SetOverlay([this] { DrawOverlay(); });
    m_engine->Events().AddTouchListener(m_services.card.MakeTouchListener(), kCardPriority);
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
