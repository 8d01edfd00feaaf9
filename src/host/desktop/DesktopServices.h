#pragma once

#include "host/desktop/AnalyticsLog.h"
#include "host/desktop/Card.h"
#include "host/desktop/DesktopController.h"
#include "host/desktop/HouseAds.h"
#include "host/desktop/LocalLeaderboard.h"
#include "host/desktop/Notice.h"

/// The desktop's answers to the services that a phone has, installed while the object lives.
/// Their files are in the engine's writable directory.
struct DesktopServices {
    explicit DesktopServices(Outside& outside);

    void Update(float dt);

    Card card;
    Notice notice;
    AnalyticsLog analytics;
    LocalLeaderboard leaderboard;
    HouseAds ads;
    DesktopController controller;
};
