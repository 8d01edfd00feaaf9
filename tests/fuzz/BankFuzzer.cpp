#include <cstdlib>

#include "fuzz/Harness.h"
#include "platform/audio/Bank.h"
#include "platform/audio/SoundEngine.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "services/sound/Sound.h"
#include "support/Bytes.h"
#include "support/TempDir.h"

namespace {

constexpr audio::BankId kBank = 1;

/// The real mixer without a sound card, so that the banks' media is decoded and played.
struct SoundSystem {
    SoundSystem() {
        setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/1);
        // SDL would take the signals by which the fuzzer is stopped.
        setenv("SDL_NO_SIGNAL_HANDLERS", "1", /*overwrite=*/1);
        engine::SetLogSink([](auto...) {});
        engine::SetAssetsDirectory(assets.Path());
        Sound::InitializeSystem("", nullptr, nullptr, 0);
    }

    void Replace(std::string_view name, std::span<const uint8_t> bytes) const {
        std::filesystem::remove(assets.PathOf(name));
        assets.Write(name, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    }

    TempDir assets;
};

}  // namespace

void Fuzz(std::string_view file) {
    static const SoundSystem system;
    const std::optional<audio::Bank> bank = audio::ReadBank(AsBytes(file));
    if (!bank) return;

    system.Replace("1.bnk", AsBytes(file));
    // The first sound's media doubles as the file of the tune with the id 2.
    if (!bank->sounds.empty()) system.Replace("2.wem", bank->sounds.front().data);
    if (audio::LoadBank(kBank) != audio::Status::Success) return;

    for (const audio::Action& action : bank->actions) {
        Require(audio::PostEvent(action.event, audio::kGlobalObject) != audio::kNotPlaying,
                "a loaded bank's events are known");
        audio::Render();
    }
    audio::UnloadBank(kBank);
    Require(audio::GetPlayingIds(audio::kGlobalObject, {}) == 0, "a bank's sounds stop with it");
}
