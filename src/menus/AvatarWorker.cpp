/*
 * Loads avatars on a thread of its own: it looks for the one shared request every 5 ms and stores
 * the texture through the pointer left there.
 */
#include "menus/AvatarWorker.h"

#include "framework/core/QLXPlatform.h"
#include "services/social/FacebookLib.h"

using namespace QLX;

namespace {

constexpr unsigned kPollMilliseconds = 5;

void ServeRequest() {
    // Held through the whole load, so the entry that receives the texture cannot be moved or freed
    // meanwhile.
    const CriticalSection::BlockLock lock(g_facebookUserLock);
    if (g_loadUserId == FacebookUser::kNoId || !g_ppIconTexture) return;
    *g_ppIconTexture = FacebookLib::GetInstance()->LoadUserIcon(g_loadUserId);
    ClearAvatarRequest();
}

}  // namespace

void ClearAvatarRequest() {
    g_loadUserId = FacebookUser::kNoId;
    g_ppIconTexture = nullptr;
}

void LoadFriendTextures(void* /*unused*/) {
    while (g_loadThreadState == LoadThreadState::Running) {
        ServeRequest();
        QLXPlatform::Sleep(kPollMilliseconds);
    }
}
