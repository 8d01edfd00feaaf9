#pragma once

// The analytics events of a round. Each reads the player's records as they are now.

void LogRoundQuit();
/// With the end of the first tutorial, when this is the round that got a new player past it.
void LogDeath();
void LogRoundComplete();
void LogShare();
void LogRoundExit();
