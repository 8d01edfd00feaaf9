/*
 * Holds the installed plug-in and the game's listener separately, with a do-nothing object in
 * place of either when it is null.
 */
#include "platform/kit/Leaderboards.h"

#include <atomic>

namespace kit {
namespace {

LeaderboardPlugin* g_installed = nullptr;
std::atomic<LeaderboardListener*> g_listener = nullptr;

}  // namespace

LeaderboardPlugin::~LeaderboardPlugin() {
    if (g_installed == this) g_installed = nullptr;
}

LeaderboardListener& LeaderboardPlugin::Listener() {
    static LeaderboardListener none;
    // Read once into a local, so that the null check and the use see the same pointer even if
    // another thread replaces the listener in between.
    LeaderboardListener* listener = g_listener;
    return listener ? *listener : none;
}

void InstallLeaderboards(LeaderboardPlugin* plugin) {
    g_installed = plugin;
}

LeaderboardPlugin& Leaderboards() {
    static LeaderboardPlugin none;
    return g_installed ? *g_installed : none;
}

void SetLeaderboardListener(LeaderboardListener* listener) {
    g_listener = listener;
}

}  // namespace kit
