/*
 * Sets up an offscreen game with its own clock, seed and folders, then moves it on one frame at a
 * time. Create checks the data folder, makes the settings for the whole process, and builds the
 * engine and its host; the game starts later, with Launch. Each step moves the clock and the game
 * by the same span.
 */
#include "host/drive/Driver.h"

#include <chrono>

#include "app/MenuScene.h"
#include "app/SceneDirector.h"
#include "host/desktop/SaveFolder.h"
#include "host/drive/Reports.h"
#include "platform/audio/SoundEngine.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Files.h"
#include "platform/engine/Random.h"

using namespace std::chrono;

namespace {

constexpr auto kStartOfRun = sys_days(2026y / January / 1) + 12h;

}  // namespace

Driver::Driver(const Options& options)
    : m_dataFolder(options.dataDirectory), m_frameSeconds(1 / options.fps) {}

std::unique_ptr<Driver> Driver::Create(const Options& options, std::string& error) {
    std::unique_ptr<Driver> driver(new Driver(options));
    // The constructor has no other way to report failure than an empty path.
    if (driver->m_dataFolder.GetPath().empty()) {
        error = "cannot make the data folder " + options.dataDirectory;
        return nullptr;
    }
    if (!CanSaveIn(driver->m_dataFolder.GetPath(), error)) {
        error += "; give --data one that can be written";
        return nullptr;
    }
    // Folders, clock and seed are set before the engine and host are built, so that their
    // construction already runs with them.
    engine::SetWritableDirectory(driver->m_dataFolder.GetPath().native());
    engine::SetAssetsDirectory(options.assetsDirectory);
    engine::UseSimulatedClock(kStartOfRun.time_since_epoch());
    engine::SeedRandom(options.seed);
    audio::SetOutputEnabled(false);

    auto engine = engine::Engine::CreateOffscreen(options.size, error);
    if (!engine) return nullptr;
    // Outside is a private base, so the conversion is allowed here but not inside make_unique,
    // which therefore gets a ready reference.
    Outside& outside = *driver;
    driver->m_host = std::make_unique<GameHost>(std::move(engine), outside);
    return driver;
}

void Driver::StepFrame() {
    ++m_frame;
    // The clock moves first, so the game sees the new time during this frame. At 60 frames a
    // second the step is 16,666,667 nanoseconds.
    engine::AdvanceSimulatedClock(round<nanoseconds>(duration<double>(m_frameSeconds)));
    if (std::string error; !m_host->StepFrame(static_cast<float>(m_frameSeconds), error)) {
        AbandonRun(error);
    }
}

void Driver::Touch(engine::TouchPhase phase, engine::Point point) {
    GetEngine().DeliverTouch(phase, {.location = point, .force = 1});
}

void Driver::Tap(engine::Point point) {
    Touch(engine::TouchPhase::Began, point);
    Touch(engine::TouchPhase::Ended, point);
}

const MenuScene& Driver::GetScene() const {
    // Neither cast is checked at run time: both rely on the launched game having these types in
    // place.
    const auto& director = static_cast<const SceneDirector&>(*GetGameLayer());
    return static_cast<const MenuScene&>(*director.GetSceneFromId(SCENE_MENU));
}

std::string Driver::DescribePath(const std::string& path) const {
    return std::filesystem::path(path).filename();
}
