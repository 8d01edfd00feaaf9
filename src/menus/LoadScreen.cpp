/*
 * Loads the resources in its script and, in the first load screen of the process, also the game's
 * own resources and services. The static extraStage carries that one-time work across screens,
 * while m_stage follows the single screen. Render sets off the blocking load, a later Simulate
 * starts the services, and AdvanceStage waits for the progress, the shortest time and the services
 * before it fades out.
 */
#include "menus/LoadScreen.h"

#include <algorithm>

#include "framework/core/Math.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/resources/TexturePacker.h"
#include "game/scenery/Skins.h"
#include "game/skater/VertData.h"
#include "menus/MenuArt.h"
#include "services/ads/jexAds.h"
#include "services/social/JexGameCenter.h"
#include "services/sound/Sound.h"
#include "shell/scene/Drawables.h"
#include "shell/scene/GameGlobals.h"

using namespace QLX;

namespace {

constexpr int kHalfPercent = 50;
constexpr int kFullPercent = 100;
/// Below this, no frame has been drawn yet.
constexpr float kProgressToLoad = 0.25f;
constexpr float kProgressToLeave = 0.95f;
/// The shown progress heads beyond its target, so that it gets there.
constexpr float kProgressOvershoot = 1.1f;
constexpr float kProgressRate = 3;
constexpr float kShortestSeconds = 2;
constexpr float kFadeSeconds = 0.75f;

}  // namespace

int LoadScreen::Initialize(const ResourceScript& script) {
    SetUpSprite(m_title, VB::pUIVB, "bg_title", kCenter, SHADER_TEXTURE_OPAQUE);
    SetUpWipe(m_overlay, VB::pUIVB, "bg_loading");
    m_script = script;

    // Only the first screen of the process draws the title; later ones load without drawing.
    m_drawn = extraStage == FirstStart::NotBegun;
    if (m_drawn) {
        extraStage = FirstStart::Loading;
        jexAds::FetchAd(jexAds::AdType::Interstitial, kCrossPromoPlacement);
        AddGameResources();
    }

    // Counted after AddGameResources, because that adds to the script.
    const int count = m_script.GetResourceCount();
    m_targetProgress = m_shownProgress = count == 0 ? 1 : 0;
    m_stage = count == 0 ? Stage::Done : Stage::Loading;
    m_timer = 0;
    return count;
}

void LoadScreen::AddGameResources() {
    XMLParser fonts;
    Keep(ParseList("xml_fontpack", fonts));
    ParseTexturePackerFonts(fonts, m_script);
    for (const char* name : {"xml_uipack", "xml_menupack", "xml_skaterpack", "xml_stadiumpack"}) {
        XMLParser sheet;
        Keep(ParseList(name, sheet));
        ParseTexturePackerResources(sheet, m_script);
    }
    const std::initializer_list<const wchar_t*> groups = {L"Resources/UI", L"Resources/Menu",
                                                          L"Resources/Game"};
    Keep(RequireListNodes(kResourceListName, GetResourceXML(), groups));
    for (const wchar_t* group : groups) m_script.AddNode(GetResourceXML().FindNode(group));
}

void LoadScreen::SetLoadProgress(int percent, const char* /*name*/) {
    m_targetProgress = GetClamped(static_cast<float>(percent) / kFullPercent, 1);
    if (m_stage != Stage::Loading || percent != kFullPercent) return;
    m_stage = Stage::Loaded;
    if (extraStage == FirstStart::Loading) extraStage = FirstStart::Loaded;
}

void LoadScreen::Simulate(float dt) {
    m_timer += dt;
    m_shownProgress +=
        (kProgressOvershoot * m_targetProgress - m_shownProgress) * kProgressRate * dt;
    m_shownProgress = std::min(m_shownProgress, 1.0f);
    if (extraStage == FirstStart::Loaded) {
        // extraStage leaves Loaded here for good, so the services start once per process.
        extraStage = FirstStart::Finished;
        StartGame();
    }
}

void LoadScreen::Render(Renderer& renderer) {
    AdvanceStage();
    if (m_drawn) {
        m_title.Render(renderer);
        // At 0.3 seconds into the fade this is 0.3 / 0.75 = 0.4, and the overlay gets 0.6.
        const float fade = m_stage < Stage::FadingOut ? 0 : m_timer / kFadeSeconds;
        RenderWipe(m_overlay, GetClamped(1 - fade, 1), renderer);
    }
    if (m_stage == Stage::Loading && m_script.GetResourceCount() > 0) ContinueLoading();
}

void LoadScreen::StartGame() {
    JexGameCenter::GetInstance()->Authenticate();
    jexAds::Initialize(jexAds::AdMediation::Default);
    LoadSkin();
    LoadHero();
    Sound::PostEvent(SoundEvent::StartMenuMusic);
    g_vg.Build();
}

void LoadScreen::AdvanceStage() {
    if (m_stage == Stage::Loaded && m_shownProgress >= kProgressToLeave &&
        m_timer > kShortestSeconds && extraStage == FirstStart::Finished) {
        m_stage = Stage::FadingOut;
        // The timer is past two seconds here; without the reset the check below would end the fade
        // in this same call.
        m_timer = 0;
        m_shownProgress = 1;
    }
    if (m_stage == Stage::FadingOut && m_timer > kFadeSeconds) m_stage = Stage::Done;
}

void LoadScreen::ContinueLoading() {
    // The first call only sets the progress to 0.5 and returns, so that a frame with the title can
    // appear before LoadResources blocks in the second.
    if (m_targetProgress < kProgressToLoad) {
        SetLoadProgress(kHalfPercent, "");
        return;
    }
    Keep(LoadResources(m_script));
    m_script.Clear();
    SetLoadProgress(kFullPercent, "");
}

// Later failures are dropped, and loading runs on to 100 percent whatever is recorded here.
void LoadScreen::Keep(const LoadResult& loaded) {
    if (m_loadFailure.IsEmpty()) m_loadFailure = loaded.firstFailure;
}
