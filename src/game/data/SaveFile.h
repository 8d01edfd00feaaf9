#pragma once

/// Replaces "vertigan.save" in the writable directory with the `SaveState`. A failure is logged
/// and leaves the earlier file whole.
bool SaveGameData();

/// Resets the `SaveState`, then reads "vertigan.save" if there is one. A file that cannot be read
/// to its end is copied to "vertigan.save.bad".
void LoadGameData();
