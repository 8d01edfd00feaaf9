/*
 * Gives each new user a random first and last name from two short lists, and defines the
 * assignment that copies a profile but not an identity.
 */
#include "services/social/FacebookUser.h"

#include <array>

#include "framework/core/QLXPlatform.h"
#include "framework/core/Random.h"

using namespace QLX;

namespace {

using Names = std::array<const wchar_t*, 7>;

constexpr Names kFirstNames = {L"Alex", L"Billie", L"Casey", L"Dana", L"Eli", L"Frankie", L"Gale"};
constexpr Names kLastNames = {L"Alder", L"Birch", L"Cedar", L"Elm", L"Hazel", L"Maple", L"Rowan"};

RNGTwister MakeNameGenerator() {
    RNGTwister generator;
    generator.SetKey(QLXPlatform::GetRandom());
    return generator;
}

const wchar_t* Draw(const Names& names) {
    // Seeded once, at the first draw, and shared by both lists, so users made in a row continue
    // one sequence.
    static RNGTwister generator = MakeNameGenerator();
    return names[generator.GenerateU32(0, names.size() - 1)];
}

}  // namespace

// Profile members not named here keep their defaults, such as the middle name.
FacebookUser::FacebookUser()
    : m_profile{.firstName = Draw(kFirstNames), .lastName = Draw(kLastNames)} {}

FacebookUser& FacebookUser::operator=(const FacebookUser& other) {
    if (this != &other) m_profile = other.m_profile;
    return *this;
}
