/*
 * Puts the game's sound calls through to the audio engine and keeps a queue of delayed events.
 * InitializeSystem brings up memory, streaming and the engine in that order, and FinalizeSystem
 * takes them down. Between the two, UpdateSystem has to run regularly: it posts the queued events
 * as they fall due and then renders. File access goes through g_defaultIO, which must outlast the
 * engine.
 */
#include "services/sound/Sound.h"

#include <cstdlib>

#include "platform/audio/Memory.h"
#include "platform/audio/SoundEngine.h"
#include "services/sound/CAkDefaultIOHookBlocking.h"

using namespace QLX;
using audio::Status;

namespace {

constexpr int kMaxPools = 16;
constexpr size_t kMebibyte = size_t{1} << 20;
// The pools are given in bytes: 2097152 for the default one and 1048576 for the mixer.
constexpr audio::Settings kEngineSettings{.defaultPoolSize = 2 * kMebibyte,
                                          .mixerPoolSize = kMebibyte};
constexpr uint32_t kFirstListener = 1;
/// More than the game ever has waiting, so that queueing allocates nothing.
constexpr int kEventQueueCapacity = 16;

struct SoundState {
    bool initialized = false;
    bool suspended = false;
};

struct Event {
    SoundEvent id;
    audio::ObjectId object;
    // Seconds left; each update takes its dt off.
    float delay;
};

CAkDefaultIOHookBlocking g_defaultIO;
SoundState g_soundState;
Array<Event> g_eventQueue;

// Paired with FreeHook: what malloc gave has to go back through free.
void* AllocHook(size_t size) {
    return std::malloc(size);
}
void FreeHook(void* block) {
    std::free(block);
}

bool StartStreaming(const char* folder, const char* packPath, const unsigned char* key,
                    int keyLength) {
    if (!audio::streams::Create()) return false;
    // Without both a path and a key no pack is opened, and files come from the assets.
    if (packPath && key) g_defaultIO.OpenPackFile(packPath, key, keyLength);
    const audio::DeviceSettings device{.scheduler = audio::Scheduler::Blocking};
    // With asyncOpen false the hook opens every file within the call and never defers.
    if (g_defaultIO.Init(device, /*asyncOpen=*/false) != Status::Success) return false;

    CString<char> basePath = folder;
    // Paths are joined without a separator, so "audio" becomes "audio/". An empty folder stays
    // empty, and testing for that first keeps the index from being -1.
    if (!basePath.IsEmpty() && basePath[basePath.GetLength() - 1] != '/') basePath += '/';
    g_defaultIO.GetLocation().SetBasePath(basePath.GetString());
    return true;
}

}  // namespace

void Sound::InitializeSystem(const char* folder, const char* packPath, const unsigned char* key,
                             int keyLength) {
    // Clears the suspended flag too, so that the first Suspend after a new start takes effect.
    g_soundState = {};
    if (!audio::memory::Initialize({kMaxPools, AllocHook, FreeHook})) return;
    if (!StartStreaming(folder, packPath, key, keyLength)) return;
    if (audio::Initialize(kEngineSettings) != Status::Success) return;

    audio::RegisterCodec(audio::Codec::Vorbis);
    g_eventQueue.EnsureCapacity(kEventQueueCapacity);
    g_soundState.initialized = true;
    // The mixer's thread reads through the hook, so it has to stop before the globals go.
    std::atexit(FinalizeSystem);
}

// The engine stops first, because it reads through the hook; then the device goes, then the stream
// manager, and only then the pack. Memory goes last, after its users. This is public and also runs
// at exit, so it may find the stream manager already gone, which the check allows for.
void Sound::FinalizeSystem() {
    audio::Terminate();
    g_defaultIO.Term();
    if (audio::streams::IsCreated()) audio::streams::Destroy();
    g_defaultIO.ClosePackFile();
    audio::memory::Terminate();
    g_soundState = {};
}

void Sound::UpdateSystem(float dt) {
    for (int i = 0; i < g_eventQueue.GetCount();) {
        Event& event = g_eventQueue[i];
        event.delay -= dt;
        if (event.delay <= 0) {
            // Posted before the removal, because event refers into the queue. With updates of
            // 0.016, a delay of 0.05 is posted at the fourth.
            PostEvent(event.id, event.object);
            // The index stays put, since another event now occupies it.
            g_eventQueue.Remove(i);
        } else {
            ++i;
        }
    }
    // Rendered after the loop, so that events posted above are part of this frame.
    audio::Render();
}

void Sound::Suspend() {
    // The exchange sets the flag and gives its old value, so the engine is called only on a
    // change.
    if (!std::exchange(g_soundState.suspended, true)) audio::Suspend();
}

void Sound::Resume() {
    if (std::exchange(g_soundState.suspended, false)) audio::WakeUp();
}

bool Sound::LoadBank(SoundBank bank) {
    // The enumerators hold the engine's own ids, so a cast is enough; events work the same way.
    return audio::LoadBank(static_cast<audio::BankId>(bank)) == Status::Success;
}

void Sound::UnloadBank(SoundBank bank) {
    audio::UnloadBank(static_cast<audio::BankId>(bank));
}

void Sound::PrepareEvents(std::span<const SoundEvent> events) {
    Array<audio::EventId> ids;
    for (const SoundEvent event : events) ids.Push(static_cast<audio::EventId>(event));
    audio::PrepareEvents(ids);
}

void Sound::SetLanguage(const char* language) {
    audio::streams::SetLanguage(language);
}

audio::PlayingId Sound::PostEvent(SoundEvent event, audio::ObjectId object) {
    // Registers the object on each post, so callers need not do so beforehand. The global object
    // is exempt.
    if (object != audio::kGlobalObject) {
        audio::RegisterObject(object, "AutoGameObject", kFirstListener);
    }
    return audio::PostEvent(static_cast<audio::EventId>(event), object);
}

void Sound::QueueEvent(SoundEvent event, audio::ObjectId object, float delay) {
    g_eventQueue.Push({event, object, delay});
}

void Sound::SetParameter(audio::ParameterId parameter, float value, audio::ObjectId object) {
    audio::SetParameter(parameter, value, object);
}

SoundEvent Sound::GetEventFromPlayingId(audio::PlayingId playing) {
    return static_cast<SoundEvent>(audio::GetEventOf(playing));
}

audio::ObjectId Sound::GetGameObjectFromPlayingId(audio::PlayingId playing) {
    return audio::GetObjectOf(playing);
}

void Sound::GetPlayingIdsFromObjectId(audio::ObjectId object, Array<audio::PlayingId>& ids) {
    // The empty span asks only for the count. If that gives 3 and the second call fills 2, the
    // array ends with 2.
    const auto count = static_cast<int>(audio::GetPlayingIds(object, {}));
    ids.EnsureCapacity(count);
    ids.Resize(count);
    // A sound may end between the two questions.
    ids.Resize(static_cast<int>(audio::GetPlayingIds(object, ids)));
}
