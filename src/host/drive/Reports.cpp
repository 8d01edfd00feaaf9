/*
 * Turns what the game does and shows into event lines. ReportPlatformCalls installs observers that
 * print while later code runs, each with the frame number of that moment. ReportState instead
 * gathers the save data, the scene and the services into one line when asked. AbandonRun prints
 * the reason and ends the process.
 */
#include "host/drive/Reports.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/MenuScene.h"
#include "game/data/SaveState.h"
#include "host/drive/Driver.h"
#include "host/drive/EventLine.h"
#include "host/drive/Sight.h"
#include "platform/audio/SoundEngine.h"
#include "shell/scene/GameTime.h"

namespace {

// Such calls only ask for a state, and ReportJava drops them. Names are compared as text, not by
// address.
bool IsStatePoll(const java::Method& method) {
    namespace methods = AdService::methods;
    constexpr std::array kPolls{methods::kGetAdState, methods::kGetIncentiveResult,
                                methods::kIsBannerShowing, methods::kGetBannerDimensions};
    return std::ranges::any_of(kPolls, [&](const java::Method& poll) {
        return std::string_view(poll.name) == method.name;
    });
}

void ReportAnalytics(int64_t frame, const std::string& name, const kit::EventParams& params) {
    EventLine line("analytics");
    // The parameters get an object of their own, so a key such as "frame" cannot clash with the
    // line's own keys.
    line.Add("frame", frame).Add("name", name).BeginObject("params");
    for (const auto& [key, value] : params) line.Add(key, value);
    line.EndObject().Print();
}

void ReportJava(int64_t frame, const java::Call& call) {
    if (IsStatePoll(call.method)) return;
    EventLine line("java");
    line.Add("frame", frame).Add("method", call.method.name).BeginArray("args");
    for (const java::Argument& argument : call.arguments) {
        // The argument is a variant; the generic lambda lets Item choose the JSON type from the
        // one it holds.
        std::visit([&](const auto& value) { line.Item(value); }, argument);
    }
    line.EndArray().Print();
}

const char* NameOfScreen(const MenuScene& scene) {
    switch (scene.GetStage()) {
        case MenuScene::Stage::Load: return "load";
        case MenuScene::Stage::Menu: return "menu";
        case MenuScene::Stage::Round: return "round";
    }
    // Reached only by a value that no case names.
    return "";
}

void AddButtons(EventLine& line, Driver& driver) {
    line.BeginArray("buttons");
    for (const auto& [picture, center] : FindButtons(driver)) {
        // Item writes no fractions, so the centers are rounded to whole pixels: 287.5 becomes 288.
        line.BeginObject()
            .Add("picture", picture)
            .Add("x", std::lround(center.x))
            .Add("y", std::lround(center.y))
            .EndObject();
    }
    line.EndArray();
}

}  // namespace

void ReportPlatformCalls(Driver& driver) {
    // The observers hold the driver by reference and outlive this call, so the driver must exist
    // for as long as they can be called. They read the frame number when the event happens, not
    // now.
    audio::SetEventObserver([&driver](audio::EventId id) {
        EventLine("sound").Add("frame", driver.GetFrame()).Add("id", id).Print();
    });
    DesktopServices& services = driver.GetServices();
    services.analytics.SetObserver([&driver](const std::string& name, const auto& params) {
        ReportAnalytics(driver.GetFrame(), name, params);
    });
    services.leaderboard.SetObserver([&driver](int32_t score) {
        EventLine("score").Add("frame", driver.GetFrame()).Add("value", score).Print();
    });
    services.controller.SetObserver(
        [&driver](const java::Call& call) { ReportJava(driver.GetFrame(), call); });
}

void ReportState(Driver& driver) {
    // The save and the scene are read directly, so the game must have been launched.
    const SaveState& save = *SaveState::GetInstance();
    const UserData user = *save.GetUserData();
    const RoundData round = *save.GetRoundData();

    EventLine line("state");
    line.Add("frame", driver.GetFrame())
        .Add("screen", NameOfScreen(driver.GetScene()))
        .Add("paused", IsGamePaused())
        .Add("card", driver.GetServices().card.IsOpen())
        .Add("notice", driver.GetServices().notice.GetText())
        .Add("location", user.locationIndex)
        .Add("hero", user.heroIndex)
        .Add("cash", user.cash)
        .Add("best", save.GetStatData()->bestScore)
        .Add("sound", user.soundOn != 0)
        .Add("score", round.score)
        .Add("airs", round.rampCount);
    AddButtons(line, driver);
    line.Print();
}

// Does not return, so a command that ends up here never reaches its "done" line. Print has flushed
// the error by the time the process exits.
void AbandonRun(const std::string& reason) {
    EventLine("error").Add("message", reason).Print();
    std::fprintf(stderr, "vertigan-drive: %s\n", reason.c_str());
    // As if killed: nothing is saved.
    std::quick_exit(EXIT_FAILURE);
}
