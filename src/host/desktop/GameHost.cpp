#include "host/desktop/GameHost.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "app/GameApplication.h"
#include "app/SceneDirector.h"
#include "framework/io/PackKey.h"
#include "framework/resources/ResourceLoader.h"
#include "game/data/SaveFile.h"
#include "host/desktop/Outside.h"
#include "host/desktop/Painter.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"

using namespace QLX;

namespace {

/// Ahead of the game's listener, so that an open card keeps the touches to itself.
constexpr int kOverlayPriority = 0;
/// A stall counts for no more than this, in seconds, against the time that a card is shown.
constexpr float kLongestServiceStep = 0.25f;

/// Holds back the engine's log while the game starts, so that a start that fails says only why.
class HeldLog {
public:
    HeldLog() {
        engine::SetLogSink([this](engine::LogLevel level, auto tag, auto text) {
            m_lines.push_back({level, std::string(tag), std::string(text)});
        });
    }
    ~HeldLog() { engine::SetLogSink({}); }
    HeldLog(const HeldLog&) = delete;
    HeldLog& operator=(const HeldLog&) = delete;

    /// Writes what was held, and from then on the log is written as it comes.
    void Release() {
        engine::SetLogSink({});
        for (const Line& line : std::exchange(m_lines, {})) {
            engine::Log(line.level, line.tag.c_str(), "%s", line.text.c_str());
        }
    }

    /// One bad shader makes many complaints: this is the first line of the first of them.
    std::string FirstError() const {
        const auto first = std::ranges::find(m_lines, engine::LogLevel::Error, &Line::level);
        return first == m_lines.end() ? "" : first->text.substr(0, first->text.find('\n'));
    }

private:
    struct Line {
        engine::LogLevel level;
        std::string tag;
        std::string text;
    };

    std::vector<Line> m_lines;
};

/// Empty while the game has read all that it needs; the game itself would run on without it,
/// blind.
const CString<char>& GetLoadFailure() {
    return static_cast<const SceneDirector&>(*GetGameLayer()).GetLoadFailure();
}

bool HasAllItNeeds(std::string& error) {
    const CString<char>& failure = GetLoadFailure();
    if (failure.IsEmpty()) return true;
    error = std::string("cannot start: ") + failure.GetString();
    return false;
}

}  // namespace

GameHost::GameHost(std::unique_ptr<engine::Engine> engine, Outside& outside)
    : m_engine(std::move(engine)), m_outside(outside), m_services(outside) {}

GameHost::~GameHost() = default;

bool GameHost::Launch(std::string& error) {
    HeldLog log;
    g_resKey = DerivePackKey();
    if (const LoadResult resources = LoadResourceXML(); resources.failures > 0) {
        error = "the game's assets in " + engine::AssetsDirectory() +
                " are missing or damaged: " + resources.firstFailure.GetString();
        return false;
    }
    if (!m_engine->Launch(CreateApplication())) {
        const std::string cause = log.FirstError();
        error = "cannot set up drawing from " + engine::AssetsDirectory() + ": " +
                (cause.empty() ? "OpenGL refuses the frame's format" : cause);
        return false;
    }
    log.Release();
    if (!HasAllItNeeds(error)) return false;
    m_painter = std::make_unique<Painter>();
    m_engine->SetOverlay([this] { DrawOverlay(); });
    m_engine->Events().AddTouchListener(m_services.notice.MakeTouchListener(), kOverlayPriority);
    m_engine->Events().AddTouchListener(m_services.card.MakeTouchListener(), kOverlayPriority);
    return true;
}

bool GameHost::StepFrame(float dt, std::string& error) {
    if (!m_engine->IsAnimating()) return true;
    m_services.Update(std::min(dt, kLongestServiceStep));
    m_engine->StepFrame(dt);
    TellOfFailedSave();
    return HasAllItNeeds(error);
}

void GameHost::TellOfFailedSave() {
    const char* failure = GetSaveFailure();
    const bool failing = *failure != '\0';
    if (failing && !m_toldOfFailedSave) {
        const std::string save = engine::WritableDirectory() + kSaveName;
        m_services.notice.Show("Your progress is not being saved:\n" +
                               m_outside.DescribePath(save) + "\ncannot be written (" + failure +
                               ").");
    }
    m_toldOfFailedSave = failing;
}

void GameHost::DrawOverlay() {
    m_services.card.Draw(*m_painter);
    m_services.notice.Draw(*m_painter);
    m_painter->Flush();
}
