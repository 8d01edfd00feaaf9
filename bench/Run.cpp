/*
 * Steps the game frame by frame and taps its buttons, which it finds by their pictures. The longer
 * steps, such as a whole round, build on WaitUntil, which plays frames until a condition holds.
 * They follow the game's screens, so their order matters: SetUpVeteran at the main menu, then
 * LandAirs, then AskToShare if wanted, and EndRound to come back.
 */
#include "Run.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <stdexcept>

#include "app/MenuScene.h"
#include "game/data/GameData.h"
#include "game/data/SaveState.h"
#include "game/scenery/Skins.h"
#include "game/scenery/StadiumLocation.h"
#include "host/drive/Autoplay.h"
#include "host/drive/Sight.h"
#include "host/drive/TrickPilot.h"
#include "platform/audio/SoundEngine.h"
#include "shell/scene/GameLayer.h"

namespace {

constexpr int kLongestWait = 60 * 60;  ///< Frames.
constexpr int kTrickTutorials = 3;
constexpr int kVeteransAirs = 10;
/// Longer than the summary shows its notice before it makes the GIF.
constexpr double kShareNoticeSeconds = 0.2;

}  // namespace

Run::FastForward::FastForward() {
    // An empty scissor box holds back clears as well as draws, so the buffer keeps its old pixels.
    glScissor(0, 0, 0, 0);
    glEnable(GL_SCISSOR_TEST);
}

// Switches the test off whatever it was before, so of two nested objects the inner one would end
// the effect of both.
Run::FastForward::~FastForward() {
    glDisable(GL_SCISSOR_TEST);
}

Run::Run() {
    // The game expects to start once in a process. This is what an earlier run leaves behind.
    LoadScreen::extraStage = LoadScreen::FirstStart::NotBegun;

    std::string error;
    m_driver = Driver::Create({}, error);
    audio::SetOutputEnabled(true);
    // Launch is reached only when there is a driver. The throw passes on the text that the failed
    // step left in `error`.
    if (!m_driver || !m_driver->Launch(error)) throw std::runtime_error(error);
}

const GameUI& Run::GetRound() const {
    return m_driver->GetScene().GetGameUI();
}

void Run::Frames(int count) {
    for (int i = 0; i < count; ++i) m_driver->StepFrame();
}

void Run::WaitUntil(const std::string& what, const std::function<bool()>& condition) {
    // The condition is asked before each frame, so one that holds already costs none. Otherwise
    // 3601 frames go by before the throw.
    for (int waited = 0; !condition(); ++waited) {
        if (waited > kLongestWait) throw std::runtime_error("waited in vain for " + what);
        Frames(1);
    }
}

engine::Point Run::WaitForButton(const std::string& picture) {
    engine::Point center;
    WaitUntil(picture, [&] {
        const std::vector<SeenButton> buttons = FindButtons(*m_driver);
        const auto found = std::ranges::find(buttons, picture, &SeenButton::picture);
        if (found != buttons.end()) center = found->center;
        return found != buttons.end();
    });
    return center;
}

void Run::Click(const std::string& picture) {
    m_driver->Tap(WaitForButton(picture));
    Frames(2);
}

void Run::UnlockEverything() {
    WaitForButton("play_button");
    const GameData& game = *GameData::GetInstance();
    SaveState& save = *SaveState::GetInstance();
    for (int i = 0; i < game.GetSkinCount(); ++i) save.UnlockLocation(i);
    for (int i = 0; i < game.GetHeroCount(); ++i) save.UnlockHero(i);
}

void Run::SetUpVeteran() {
    UnlockEverything();
    SaveState& save = *SaveState::GetInstance();
    save.EditStatData([](StatData& stats) { stats.bestRampCount = kVeteransAirs; });
    save.EditUserData([](UserData& user) {
        user.trickTutorialsCompleted = kTrickTutorials;
        user.locationIndex = kStadiumLocation;
    });
    LoadSkin();
}

void Run::LandAirs(int airs) {
    Click("play_button");
    WaitForButton("pause_button");
    const Skater3& rider = GetRound().GetSkater();
    TrickPilot pilot;
    while (rider.GetRampCount() < airs) {
        if (rider.IsDead()) throw std::runtime_error("the rider has crashed");
        PlayFrame(*m_driver, pilot);
    }
}

void Run::EndRound() {
    Click("play_button");
    WaitForButton("location_button");
}

// Uses Tap and not Click, whose two extra frames would already be drawn here. The next frame is
// left to the caller, and ShareBench times just that one.
void Run::AskToShare() {
    m_driver->Tap(WaitForButton("share_button"));
    GetGameLayer()->SceneFrame(kShareNoticeSeconds);
}
