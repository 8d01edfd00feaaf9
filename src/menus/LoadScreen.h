#pragma once

#include "framework/graphics/Sprite.h"
#include "framework/resources/LoadCallback.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/resources/ResourceScript.h"
#include "shell/ui/UIElement.h"

/// The ad placement that promotes other games. The load screen fetches it for the main menu.
inline constexpr const char* kCrossPromoPlacement = "bootup-crosspromo";

/// The title picture, behind which the game's resources are loaded and its services are started.
class LoadScreen : public UIElement, public QLX::ILoadCallback {
public:
    /// How far the process has come with the work that only its first load screen does.
    enum class FirstStart { NotBegun, Loading, Loaded, Finished };

    static inline FirstStart extraStage = FirstStart::NotBegun;

    /// Returns the number of resources to load. With none, the screen is done at once.
    int Initialize(const QLX::ResourceScript& script);
    bool IsDone() const { return m_stage == Stage::Done; }
    /// What was said of the first resource or list that the screen could not read; empty while all
    /// loaded.
    const QLX::CString<char>& GetLoadFailure() const { return m_loadFailure; }

    void Simulate(float dt) override;
    /// Also does the loading, so that the title is on the screen while that blocks.
    void Render(QLX::Renderer& renderer) override;

    void SetLoadProgress(int percent, const char* name) override;
    void LoadError(const char* /*message*/) override {}
    void LoadWarning(const char* /*message*/) override {}

private:
    enum class Stage { Loading, Loaded, FadingOut, Done };

    void AddGameResources();
    /// The start of the services, and the pictures that the first screens show.
    void StartGame();
    void AdvanceStage();
    void ContinueLoading();
    /// Keeps the first failure of all the screen's loads.
    void Keep(const QLX::LoadResult& loaded);

    QLX::ResourceScript m_script;  ///< What is still to be loaded.
    QLX::Sprite m_title;
    QLX::Sprite m_overlay;
    float m_targetProgress = 0;
    float m_shownProgress = 0;
    Stage m_stage = Stage::Loading;
    float m_timer = 0;
    bool m_drawn = false;
    QLX::CString<char> m_loadFailure;
};
