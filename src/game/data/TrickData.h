#pragma once

/// The player knows the plant as the invert.
enum class TrickKind { Spin, Quick, Plant, Fakie, Grind };

inline constexpr int kTrickKindCount = 5;
inline constexpr TrickKind kTrickKinds[kTrickKindCount] = {
    TrickKind::Spin, TrickKind::Quick, TrickKind::Plant, TrickKind::Fakie, TrickKind::Grind};

/// One trick that a challenge asks for.
struct TrickData {
    TrickKind type = TrickKind::Spin;
    bool back = false;     ///< Done while riding fakie.
    bool perfect = false;  ///< Only perfect landings count.
    int count = 0;
    int spin = 0;  ///< Degrees; 0 accepts any.
};

/// The id of a trick's name in `GameStrings`, such as "Trick_BackSpin".
const wchar_t* GetTrickNameId(TrickKind kind, bool back);
