/*
 * Builds the services in member order, so the card and the notice exist before the services that
 * take them, then installs pointers to three of them.
 */
#include "host/desktop/DesktopServices.h"

#include "platform/engine/Files.h"

DesktopServices::DesktopServices(Outside& outside)
    : analytics(engine::WritableDirectory() + "analytics.log"),
      leaderboard(engine::WritableDirectory() + "scores.txt", card),
      ads(card),
      controller(outside, ads, notice) {
    kit::InstallAnalytics(&analytics);
    kit::InstallLeaderboards(&leaderboard);
    java::InstallBackend(&controller);
}

void DesktopServices::Update(float dt) {
    ads.Update(dt);
    notice.Update(dt);
}
