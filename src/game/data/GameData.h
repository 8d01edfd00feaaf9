#pragma once

#include <cstdint>

#include "framework/core/Array.h"
#include "framework/core/CString.h"
#include "framework/core/Singleton.h"
#include "framework/resources/ResourceLoader.h"
#include "game/data/CipherData.h"
#include "game/data/TrickData.h"

namespace QLX {
class XMLNode;
class XMLParser;
}  // namespace QLX

/// A location.
struct SkinData {
    QLX::CString<wchar_t> name;
    QLX::CString<wchar_t> res;  ///< Its group under "Resources/Skins".
    int skater = 0;
};

struct HeroData {
    QLX::CString<wchar_t> name;
    QLX::CString<wchar_t> res;  ///< Its group under "Resources/Heroes".
    int skin = 0;               ///< The location that the hero belongs to.
    int alt = 0;                ///< Not 0 for another version of a location's hero.
    int cash = 0;               ///< The price.
    bool male = false;          ///< Chooses the voice.
};

struct ChallengeData {
    QLX::Array<TrickData> tricks;  ///< To be done in one chain.
    QLX::CString<wchar_t> description;
};

struct SettingsData {
    uint8_t reserved = 0;
};

/// The game's fixed content: locations, heroes and challenges.
class GameData : public QLX::Singleton<GameData> {
public:
    QLX::LoadResult Initialize() { return InitSettings(); }
    /// Reads the resource "xml_settings". A list that is cut short or lacks one of its parts is
    /// read as far as it goes, and returned as damaged.
    QLX::LoadResult InitSettings();
    /// Rebuilds every list and hands the texts to `GameStrings`. An empty document changes nothing.
    void InitSettings(const QLX::XMLParser& settings);

    /// The getters return null for an index outside their list.
    int GetSkinCount() const;
    const SkinData* GetSkin(int location) const;
    int GetHeroCount() const;
    const HeroData* GetHero(int hero) const;
    int GetChallengeCount(int location) const;
    const ChallengeData* GetChallenge(int location, int challenge) const;

    /// What the player has chosen; null when the record names one that does not exist.
    const SkinData* GetSelectedSkin() const;
    const HeroData* GetSelectedHero() const;

    /// The furthest location that the player has earned. The last one is free, so it never counts.
    int GetMaxSkinUnlocked() const;

    const SettingsData* GetSettings() const { return m_settings.Get(); }

private:
    using ChallengeSet = QLX::Array<ChallengeData>;

    void ReadChallengeSet(const QLX::XMLNode& node);

    QLX::Array<SkinData> m_skins;
    QLX::Array<HeroData> m_heroes;
    QLX::Array<ChallengeSet> m_challenges;  ///< By location.
    CipherData<SettingsData> m_settings;
};

/// Describes a trick in one line, such as "Perfect 720 Spin x2". Sets the text "SpinCount".
void FormatTrickDesc(const TrickData& trick, bool withCount, QLX::CString<wchar_t>& out);
void FormatTrickDesc(const TrickData& trick, QLX::CString<wchar_t>& out);
