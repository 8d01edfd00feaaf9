/*
 * Joins the bank library, the mixer and a queue of events behind free functions that share one
 * engine. `PostEvent` only queues a posting and returns its id; `Render` later runs the event's
 * actions, so nothing is heard until it is called. The stream and memory managers have to be up
 * before `Initialize`, and codecs and banks come after it. Without a sound device the engine still
 * loads banks and takes events, but the actions go nowhere.
 */
#include "platform/audio/SoundEngine.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "platform/audio/Library.h"
#include "platform/audio/Memory.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/Streams.h"
#include "platform/engine/Log.h"

namespace audio {
namespace {

/// Events beyond this many between two renders are dropped.
constexpr size_t kMaxPostings = 256;

struct Engine {
    Engine(memory::Pool forTables, memory::Pool forMixer)
        : defaultPool(std::move(forTables)),
          mixerPool(std::move(forMixer)),
          postings(defaultPool.get()),
          objects(defaultPool.get()),
          parameters(defaultPool.get()) {
        // `PostEvent` stops at this size, so the vector never grows and never goes back to the
        // pool.
        postings.reserve(kMaxPostings);
    }

    /// Clips are stopped before they are freed, or SDL_mixer would wait for a fade to end.
    ~Engine() { Run({.verb = Verb::Stop, .target = Target::Everything}); }

    void Run(const Action& action, const Posting& posting = {}) const {
        if (mixer) mixer->Run(action, library.FindClip(action.sound), posting);
    }

    /// A posting with several voices is visited once for each.
    template <typename Visitor>
    void ForEachPosting(Visitor visit) const {
        if (mixer) mixer->ForEachPlaying(visit);
        std::for_each(postings.begin(), postings.end(), visit);
    }

    // The order of these members matters, as they are destroyed from the last to the first: the
    // tables go before the pool that holds them, the library's clips before the mixer, and the
    // mixer before its own pool.
    memory::Pool defaultPool;
    memory::Pool mixerPool;
    std::unique_ptr<Mixer> mixer;  ///< Null when the engine runs silently.
    Library library;
    std::pmr::vector<Posting> postings;  ///< Waiting for `Render`.
    std::pmr::set<ObjectId> objects;
    std::pmr::map<std::pair<ParameterId, ObjectId>, float> parameters;
    PlayingId lastPlayingId = kNotPlaying;
    bool suspended = false;
};

std::unique_ptr<Engine> g_engine;
std::function<void(EventId)> g_observer;
// Read only by `Initialize`, so a change has no effect on an engine that is already running.
bool g_outputEnabled = true;

void SetSuspended(bool suspended) {
    if (!g_engine) return;
    // The engine's flag holds back `Render`, and the mixer's holds the voices that are already
    // playing.
    g_engine->suspended = suspended;
    if (g_engine->mixer) g_engine->mixer->SetSuspended(suspended);
}

Posting FindPosting(PlayingId playing) {
    // An id that is neither queued nor on a voice gives this default: event 0 on the global
    // object.
    Posting found;
    if (!g_engine) return found;
    g_engine->ForEachPosting([&](const Posting& posting) {
        if (posting.id == playing) found = posting;
    });
    return found;
}

/// The object's lowest playing id above `after`.
PlayingId NextPlayingId(ObjectId object, PlayingId after) {
    PlayingId next = kNotPlaying;
    g_engine->ForEachPosting([&](const Posting& posting) {
        if (posting.object != object || posting.id <= after) return;
        if (next == kNotPlaying || posting.id < next) next = posting.id;
    });
    return next;
}

}  // namespace

void SetEventObserver(std::function<void(EventId)> observer) {
    g_observer = std::move(observer);
}

void SetOutputEnabled(bool enabled) {
    g_outputEnabled = enabled;
}

Status Initialize(const Settings& settings) {
    if (g_engine || !streams::IsCreated()) return Status::Failure;
    memory::Pool defaultPool = memory::CreatePool(settings.defaultPoolSize);
    memory::Pool mixerPool = memory::CreatePool(settings.mixerPoolSize);
    // If only one of the pools could be had, it is given back on return.
    if (!defaultPool || !mixerPool) return Status::Failure;

    g_engine = std::make_unique<Engine>(std::move(defaultPool), std::move(mixerPool));
    if (!g_outputEnabled) return Status::Success;
    g_engine->mixer = Mixer::Open(*g_engine->mixerPool);
    // A missing device is not a failure: the null mixer makes the engine run silently.
    if (!g_engine->mixer) {
        engine::Log(engine::LogLevel::Warning, "audio", "no sound device, running silently (%s)",
                    Mix_GetError());
    }
    return Status::Success;
}

void Terminate() {
    g_engine.reset();
}

Status RegisterCodec(Codec codec) {
    if (codec != Codec::Vorbis) return Status::InvalidParameter;
    if (!g_engine) return Status::Failure;
    // Without a mixer nothing is decoded, so no decoder is needed. `Mix_Init` returns the formats
    // that are ready, hence the test of the bit.
    const bool ready = !g_engine->mixer || (Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) != 0;
    return ready ? Status::Success : Status::Failure;
}

Status LoadBank(BankId bank) {
    return g_engine ? g_engine->library.Load(bank, g_engine->mixer != nullptr) : Status::Failure;
}

Status UnloadBank(BankId bank) {
    if (!g_engine) return Status::Failure;
    for (const Clip& clip : g_engine->library.ClipsOf(bank)) {
        // With no fade time the voice halts at once, so none still plays a clip when `Unload`
        // frees it. Sounds are matched by id, so one of the same id from another bank stops too.
        g_engine->Run({.verb = Verb::Stop, .sound = clip.id});
    }
    return g_engine->library.Unload(bank);
}

Status PrepareEvents(std::span<const EventId> events) {
    const auto isLoaded = [](EventId event) { return g_engine->library.HasEvent(event); };
    // The engine is tested first because `isLoaded` uses it unchecked. An empty list counts as
    // ready.
    const bool ready = g_engine && std::all_of(events.begin(), events.end(), isLoaded);
    return ready ? Status::Success : Status::Failure;
}

void RegisterObject(ObjectId object, const char* /*name*/, uint32_t /*listenerMask*/) {
    if (g_engine) g_engine->objects.insert(object);
}

bool IsObjectRegistered(ObjectId object) {
    return g_engine && g_engine->objects.contains(object);
}

PlayingId PostEvent(EventId event, ObjectId object) {
    // The observer hears of each event posted, even one that is then dropped or that comes while
    // no engine is running.
    if (g_observer) g_observer(event);
    if (!g_engine || !g_engine->library.HasEvent(event)) return kNotPlaying;
    if (object != kGlobalObject && !IsObjectRegistered(object)) return kNotPlaying;
    if (g_engine->postings.size() == kMaxPostings) return kNotPlaying;

    // The id is raised only here, so events that were turned away use up none.
    g_engine->postings.push_back({++g_engine->lastPlayingId, event, object});
    return g_engine->lastPlayingId;
}

void Render() {
    // Postings made during a suspension stay queued, up to the limit, and run at the first render
    // after `WakeUp`.
    if (!g_engine || g_engine->suspended) return;
    for (const Posting& posting : g_engine->postings) {
        g_engine->library.ForEachAction(
            posting.event, [&](const Action& action) { g_engine->Run(action, posting); });
    }
    // From here on a posting is known only through the voices it started. One that started none
    // can no longer be found by its id.
    g_engine->postings.clear();
}

void Suspend() {
    SetSuspended(true);
}

void WakeUp() {
    SetSuspended(false);
}

void SetParameter(ParameterId parameter, float value, ObjectId object) {
    if (g_engine) g_engine->parameters[{parameter, object}] = value;
}

float GetParameter(ParameterId parameter, ObjectId object) {
    if (!g_engine) return 0;
    const auto found = g_engine->parameters.find({parameter, object});
    // Looking up with `find` keeps a mere question from adding an entry; a parameter that was
    // never set reads as 0.
    return found == g_engine->parameters.end() ? 0 : found->second;
}

EventId GetEventOf(PlayingId playing) {
    return FindPosting(playing).event;
}

ObjectId GetObjectOf(PlayingId playing) {
    return FindPosting(playing).object;
}

size_t GetPlayingIds(ObjectId object, std::span<PlayingId> ids) {
    if (!g_engine) return 0;
    size_t count = 0;
    // Climbing from each id to the next higher one sorts them and drops repeats without extra
    // memory. Postings 4, 7 and 7 give 4, then 7, then the end.
    for (PlayingId id = NextPlayingId(object, kNotPlaying); id != kNotPlaying;
         id = NextPlayingId(object, id)) {
        // Counting goes on when `ids` is full, so the result may exceed its size and tells the
        // caller how much room is needed.
        if (count < ids.size()) ids[count] = id;
        ++count;
    }
    return count;
}

}  // namespace audio
