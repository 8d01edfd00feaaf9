#include "game/data/Records.h"

#include "framework/core/QLXPlatform.h"

void UserData::UpdateRunTime() {
    const auto now = static_cast<uint32_t>(QLX::QLXPlatform::GetEpochTime());
    if (now <= lastActivityTime) return;
    runTime += now - lastActivityTime;
    lastActivityTime = now;
}
