#pragma once

#include <cstddef>
#include <functional>
#include <span>

#include "platform/audio/Types.h"

/// A small sound engine: the game posts events by id, and the loaded banks (see `Bank.h`) say what
/// each one does. It is used from one thread, and ignores every call until it is initialised.
namespace audio {

/// For hosts: told of every posted event at once, whether or not anything can be heard.
void SetEventObserver(std::function<void(EventId)> observer);
/// For hosts: switched off before `Initialize`, the engine runs without opening a sound device.
void SetOutputEnabled(bool enabled);

struct Settings {
    size_t defaultPoolSize = size_t{64} * 1024;  ///< Posted events, objects and parameters.
    size_t mixerPoolSize = size_t{16} * 1024;    ///< Voices.
};

/// Needs the memory and stream managers. A missing sound device is no failure: the engine says so
/// in the log and runs silently.
Status Initialize(const Settings& settings);
void Terminate();
Status RegisterCodec(Codec codec);

/// Reads the bank, decodes its effects and opens its tunes before it returns, so that no event
/// waits for a file. A damaged bank, or one that lacks a tune, is refused whole.
Status LoadBank(BankId bank);
/// Stops the bank's sounds.
Status UnloadBank(BankId bank);
/// Succeeds when the media of all the events is loaded, which is when their banks are.
Status PrepareEvents(std::span<const EventId> events);

/// There is one listener and no debugger, so the name and the mask are not kept.
void RegisterObject(ObjectId object, const char* name, uint32_t listenerMask);
bool IsObjectRegistered(ObjectId object);

/// The event acts at the next `Render`. `kNotPlaying` for an unknown event or object.
PlayingId PostEvent(EventId event, ObjectId object);
/// Carries out the posted events in order. While the engine is suspended they wait.
void Render();

void Suspend();
void WakeUp();

/// Game parameters take their value at once. No action of a bank depends on one.
void SetParameter(ParameterId parameter, float value, ObjectId object);
/// 0 until set.
float GetParameter(ParameterId parameter, ObjectId object);

/// A posting is known while it waits and while a sound of it plays; after that these give 0.
EventId GetEventOf(PlayingId playing);
ObjectId GetObjectOf(PlayingId playing);
/// Writes as many of the object's playing ids as fit, and returns how many it has.
size_t GetPlayingIds(ObjectId object, std::span<PlayingId> ids);

}  // namespace audio
