#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "framework/core/CriticalSection.h"
#include "framework/graphics/ITexture.h"
#include "services/social/FacebookUser.h"

/// Guards the request below, the friend list's avatars and the social service's users.
inline QLX::CriticalSection g_facebookUserLock;

/// The worker takes one request at a time: whose avatar is wanted, and where it goes.
inline uint64_t g_loadUserId = FacebookUser::kNoId;
inline std::unique_ptr<QLX::ITexture>* g_ppIconTexture = nullptr;

enum class LoadThreadState { Stopped, Running };
inline std::atomic<LoadThreadState> g_loadThreadState = LoadThreadState::Stopped;

/// The caller holds the lock.
void ClearAvatarRequest();

/// A thread's body, which the game never starts: it serves requests until it is stopped. It makes
/// textures, so its thread needs a GL context.
void LoadFriendTextures(void* unused);
