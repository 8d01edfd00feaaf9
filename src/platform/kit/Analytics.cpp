/*
 * Keeps the installed analytics plug-in and hands out a shared do-nothing object in its absence,
 * so callers need no null check.
 */
#include "platform/kit/Analytics.h"

namespace kit {
namespace {

AnalyticsPlugin* g_installed = nullptr;

}  // namespace

AnalyticsPlugin::~AnalyticsPlugin() {
    if (g_installed == this) g_installed = nullptr;
}

void InstallAnalytics(AnalyticsPlugin* plugin) {
    g_installed = plugin;
}

AnalyticsPlugin& Analytics() {
    static AnalyticsPlugin none;
    return g_installed ? *g_installed : none;
}

}  // namespace kit
