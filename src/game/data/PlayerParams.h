#pragma once

#include "services/analytics/FlurryLib.h"

// The analytics parameters that many events take from the player's record. An event adds its own:
//
//     LogEvent("RoundQuit", GetProgressParams().AddCount("RampCount", rampCount));

/// "Session" and "RoundCount".
FlurryParams GetProgressParams();
/// "AppRunTime", as last updated, and "TimeFromInstall".
FlurryParams GetPlayerAgeParams();
