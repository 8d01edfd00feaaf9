/*
 * Turns the settings XML into lists of skins, heroes and challenges, and looks their entries up by
 * index. InitSettings parses and checks the resource, then its overload rebuilds the lists from
 * whatever was parsed. Skins and heroes keep document order, so their position is their index,
 * while challenge sets are filed under the index written in the XML. The lookups for the player's
 * choice and progress ask SaveState on each call.
 */
#include "game/data/GameData.h"

#include <cwchar>

#include "framework/core/StringUtil.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/xml/XMLParser.h"
#include "game/data/GameStrings.h"
#include "game/data/SaveState.h"

using namespace QLX;

namespace {

template <typename T>
const T* ItemAt(const Array<T>& items, int index) {
    return items.IsValidIndex(index) ? &items[index] : nullptr;
}

/// A null `list` has no children.
template <typename Visitor>
void ForEachChild(const XMLNode* list, Visitor visit) {
    for (int i = 0; list && i < list->GetSubNodeCount(); ++i) visit(*list->GetSubNodeAt(i));
}

int IntAttribute(const XMLNode& node, const wchar_t* name) {
    const wchar_t* value = node.GetParamValue(name);
    // A missing attribute gives 0, so a challenge set without an index is filed under location 0.
    return value ? wtoi(value) : 0;
}

bool AttributeIs(const XMLNode& node, const wchar_t* name, const wchar_t* wanted) {
    const wchar_t* value = node.GetParamValue(name);
    return value && std::wcscmp(value, wanted) == 0;
}

void ReadStrings(const XMLNode& root) {
    Array<const XMLNode*> nodes;
    root.FindNodes(L"Strings/String", nodes);
    for (const XMLNode* node : nodes) {
        if (const wchar_t* id = node->GetParamValue(L"name")) {
            GameStrings::GetInstance()->Set(id, node->GetValue().GetString());
        }
    }
}

SkinData ReadSkin(const XMLNode& node) {
    return {.name = node.GetParamValue(L"name"),
            .res = node.GetParamValue(L"res"),
            .skater = IntAttribute(node, L"skater")};
}

HeroData ReadHero(const XMLNode& node) {
    // A missing sex reads as female: male needs a value that is present and differs from "female".
    const wchar_t* sex = node.GetParamValue(L"sex");
    return {.name = node.GetParamValue(L"name"),
            .res = node.GetParamValue(L"res"),
            .skin = IntAttribute(node, L"skin"),
            .alt = IntAttribute(node, L"alt"),
            .cash = IntAttribute(node, L"cash"),
            .male = sex && StringCmpW_i(sex, L"female") != 0};
}

/// A trick's type is written as the id of its name. An unknown one is a front spin.
TrickData ReadTrickType(const XMLNode& node) {
    for (const TrickKind kind : kTrickKinds) {
        for (const bool back : {false, true}) {
            if (AttributeIs(node, L"type", GetTrickNameId(kind, back))) {
                // A fakie is stored with back set, whichever name matched. TrickLink::Fits
                // compares back exactly, so it fits only a landed fakie that has back set too.
                return {.type = kind, .back = back || kind == TrickKind::Fakie};
            }
        }
    }
    return {};
}

TrickData ReadTrick(const XMLNode& node) {
    TrickData trick = ReadTrickType(node);
    trick.perfect = AttributeIs(node, L"perfect", L"true");
    // Without this attribute the count is 0, and a challenge of that one trick is complete after
    // its first landing, since 1 >= 0.
    trick.count = IntAttribute(node, L"count");
    trick.spin = IntAttribute(node, L"spin");
    return trick;
}

ChallengeData ReadChallenge(const XMLNode& node) {
    ChallengeData challenge;
    CString<wchar_t> text;
    ForEachChild(&node, [&](const XMLNode& trick) {
        // The separator goes before each trick but the first, so two tricks read "A + B".
        // FormatTrickDesc overwrites text, which lets one buffer serve them all.
        if (!challenge.tricks.IsEmpty()) challenge.description += L" + ";
        FormatTrickDesc(challenge.tricks.Push(ReadTrick(trick)), text);
        challenge.description += text;
    });
    challenge.description.Trim();
    return challenge;
}

}  // namespace

LoadResult GameData::InitSettings() {
    constexpr const char* kName = "xml_settings";
    XMLParser settings;
    LoadResult read = ParseList(kName, settings);
    // A list that already failed to load keeps that result; the check for missing parts would
    // replace it.
    if (read.failures == 0) {
        read = RequireListNodes(
            kName, settings,
            {L"Settings/Strings", L"Settings/Skins", L"Settings/Heroes", L"Settings/Challenges"});
    }
    InitSettings(settings);
    return read;
}

void GameData::InitSettings(const XMLParser& settings) {
    const XMLNode* root = settings.GetRootNode();
    if (!root) return;

    // The challenges' descriptions are made of these texts.
    ReadStrings(*root);

    m_skins.RemoveAll();
    ForEachChild(root->FindNode(L"Skins"),
                 [this](const XMLNode& node) { m_skins.Push(ReadSkin(node)); });

    m_heroes.RemoveAll();
    ForEachChild(root->FindNode(L"Heroes"),
                 [this](const XMLNode& node) { m_heroes.Push(ReadHero(node)); });

    m_challenges.RemoveAll();
    ForEachChild(root->FindNode(L"Challenges"),
                 [this](const XMLNode& node) { ReadChallengeSet(node); });
}

void GameData::ReadChallengeSet(const XMLNode& node) {
    const int location = IntAttribute(node, L"index");
    // An index out of range drops the whole set, which also bounds the Resize below.
    if (location < 0 || location > SaveState::kMaxIndex) return;

    // Sets may come in any order and leave gaps: if the first has index 3, the array grows to 4
    // and locations 0 to 2 have no challenges yet. A second set with the same index adds to the
    // first.
    if (location >= m_challenges.GetCount()) m_challenges.Resize(location + 1);
    ChallengeSet& set = m_challenges[location];
    ForEachChild(&node, [&set](const XMLNode& challenge) {
        // The position in the set is the number under which ChallengeTracker records completion,
        // so reordering challenges in the XML attaches existing records to different ones.
        if (set.GetCount() < SaveState::kMaxChallenges) set.Push(ReadChallenge(challenge));
    });
}

int GameData::GetSkinCount() const {
    return m_skins.GetCount();
}

const SkinData* GameData::GetSkin(int location) const {
    return ItemAt(m_skins, location);
}

int GameData::GetHeroCount() const {
    return m_heroes.GetCount();
}

const HeroData* GameData::GetHero(int hero) const {
    return ItemAt(m_heroes, hero);
}

int GameData::GetChallengeCount(int location) const {
    const ChallengeSet* set = ItemAt(m_challenges, location);
    return set ? set->GetCount() : 0;
}

const ChallengeData* GameData::GetChallenge(int location, int challenge) const {
    const ChallengeSet* set = ItemAt(m_challenges, location);
    return set ? ItemAt(*set, challenge) : nullptr;
}

const SkinData* GameData::GetSelectedSkin() const {
    return GetSkin(SaveState::GetInstance()->GetUserData()->locationIndex);
}

const HeroData* GameData::GetSelectedHero() const {
    return GetHero(SaveState::GetInstance()->GetUserData()->heroIndex);
}

int GameData::GetMaxSkinUnlocked() const {
    // With 5 skins this asks about 3, 2 and 1, and returns the first that is unlocked. Location 0
    // is the fallback, and with fewer than three skins the loop does not run at all.
    for (int location = GetSkinCount() - 2; location > 0; --location) {
        if (SaveState::GetInstance()->IsLocationUnlocked(location)) return location;
    }
    return 0;
}

void FormatTrickDesc(const TrickData& trick, bool withCount, CString<wchar_t>& out) {
    // Must come before GetGameString, which expands the name and any "#SpinCount" in it.
    GameStrings::GetInstance()->SetNumber(L"SpinCount", trick.spin);

    out = trick.perfect ? L"Perfect " : L"";
    // A name laid out over several lines is joined into one: "720\r\n\tSpin" becomes "720 Spin".
    for (const wchar_t c : GetGameString(GetTrickNameId(trick.type, trick.back))) {
        if (c != L'\t' && c != L'\r') out += c == L'\n' ? L' ' : c;
    }
    if (withCount && trick.count > 1) {
        CString<wchar_t> counter;
        counter.Format(L" x%d", trick.count);
        out += counter;
    }
}

void FormatTrickDesc(const TrickData& trick, CString<wchar_t>& out) {
    FormatTrickDesc(trick, true, out);
}
