#pragma once

// What the player's record and the analytics learn of the application's life. Each of these
// writes the save file.

/// Counts the session, and replaces a chosen location or hero that the player does not have.
void BeginSession();
void SuspendSession();
void ResumeSession();
