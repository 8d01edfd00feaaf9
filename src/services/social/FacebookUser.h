/*
 * Holds one user's identity, score and profile as plain values. What assignment copies is gathered
 * in Profile, while id, score and e-mail sit outside it, so an entry can take another person's
 * names and keep its own place and score.
 */
#pragma once

#include <cstdint>

#include "framework/core/CString.h"

/// A person of the simulated social network.
class FacebookUser {
public:
    // All 64 bits set, which leaves 0 free as a real id; FacebookLib gives it to its own user.
    static constexpr uint64_t kNoId = ~uint64_t{0};
    static constexpr int kNoScore = -1;

    /// Takes a random placeholder name.
    FacebookUser();
    // Copies everything, id, score and e-mail included, so constructing a user from another
    // differs from assigning to an existing one.
    FacebookUser(const FacebookUser&) = default;
    /// Copies the names and the birth date. The id, score and e-mail stay the target's own.
    FacebookUser& operator=(const FacebookUser& other);

    uint64_t GetId() const { return m_id; }
    void SetId(uint64_t id) { m_id = id; }
    int GetScore() const { return m_score; }
    void SetScore(int score) { m_score = score; }

    // The name getters return a pointer, not a copy: use it before the name is set again or the
    // user is destroyed.
    const wchar_t* GetFirstName() const { return m_profile.firstName.GetString(); }
    void SetFirstName(const QLX::CString<wchar_t>& name) { m_profile.firstName = name; }
    const wchar_t* GetMiddleName() const { return m_profile.middleName.GetString(); }
    void SetMiddleName(const QLX::CString<wchar_t>& name) { m_profile.middleName = name; }
    const wchar_t* GetLastName() const { return m_profile.lastName.GetString(); }
    void SetLastName(const QLX::CString<wchar_t>& name) { m_profile.lastName = name; }
    const wchar_t* GetUserName() const { return m_profile.userName.GetString(); }
    void SetUserName(const QLX::CString<wchar_t>& name) { m_profile.userName = name; }

    const QLX::CString<wchar_t>& GetBirthDate() const { return m_profile.birthDate; }
    void SetBirthDate(const QLX::CString<wchar_t>& date) { m_profile.birthDate = date; }
    const QLX::CString<wchar_t>& GetEmail() const { return m_email; }
    void SetEmail(const QLX::CString<wchar_t>& email) { m_email = email; }

private:
    // Assignment copies this struct as a whole. A field added here travels with it; one added
    // beside it does not.
    struct Profile {
        QLX::CString<wchar_t> firstName;
        QLX::CString<wchar_t> middleName = L"J";
        QLX::CString<wchar_t> lastName;
        QLX::CString<wchar_t> userName = L"username";
        QLX::CString<wchar_t> birthDate = L"01/01/1990";
    };

    uint64_t m_id = kNoId;
    int m_score = kNoScore;
    Profile m_profile;
    QLX::CString<wchar_t> m_email;
};
