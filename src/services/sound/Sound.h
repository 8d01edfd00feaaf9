#pragma once

#include <span>

#include "framework/core/Array.h"
#include "platform/audio/Types.h"
#include "services/sound/SoundIds.h"

/// The game's only way to make sound. Used on the GL thread. Only `LoadBank` reports failure: a
/// system that is not up, or lacks a bank, is silent.
class Sound {
public:
    Sound() = delete;

    /// Banks and tunes are read from `folder` in the pack, or in the assets if no pack opens.
    static void InitializeSystem(const char* folder, const char* packPath, const unsigned char* key,
                                 int keyLength);
    static void FinalizeSystem();
    /// Once a frame: posts the queued events that are due, and makes all that was posted heard.
    static void UpdateSystem(float dt);

    /// Each ignores a repeated call.
    static void Suspend();
    static void Resume();

    /// False when the bank cannot be read.
    static bool LoadBank(SoundBank bank);
    static void UnloadBank(SoundBank bank);
    static void PrepareEvents(std::span<const SoundEvent> events);
    static void SetLanguage(const char* language);

    static audio::PlayingId PostEvent(SoundEvent event,
                                      audio::ObjectId object = audio::kGlobalObject);
    /// Posts the event after `delay` seconds of updates.
    static void QueueEvent(SoundEvent event, audio::ObjectId object, float delay);
    static void SetParameter(audio::ParameterId parameter, float value, audio::ObjectId object);

    static SoundEvent GetEventFromPlayingId(audio::PlayingId playing);
    static audio::ObjectId GetGameObjectFromPlayingId(audio::PlayingId playing);
    static void GetPlayingIdsFromObjectId(audio::ObjectId object,
                                          QLX::Array<audio::PlayingId>& ids);
};
