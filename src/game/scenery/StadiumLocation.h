#pragma once

/// The last location, which the game draws as the animated stadium. Its pictures and its first
/// hero's stay loaded under names of their own, and the settings name its pictures "skin" and this
/// number. The baker reads it too, so a location added before the stadium changes only this.
constexpr int kStadiumLocation = 12;
