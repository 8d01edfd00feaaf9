/*
 * Keeps the player's run time by the wall clock.
 */
#include "game/data/Records.h"

#include "framework/core/QLXPlatform.h"

uint32_t UserData::Now() {
    return static_cast<uint32_t>(QLX::QLXPlatform::GetEpochTime());
}

void UserData::UpdateRunTime() {
    const uint32_t now = Now();
    // After the clock is set back, nothing is added until it passes the last activity again, and
    // the unsigned subtraction cannot wrap.
    if (now <= lastActivityTime) return;
    runTime += now - lastActivityTime;
    lastActivityTime = now;
}
