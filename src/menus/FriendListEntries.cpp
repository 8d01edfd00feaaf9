// Who is on the friend list: the entries follow the record, the social service and the cloud.
// `UpdateEntries` runs under `g_facebookUserLock`.

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <tuple>

#include "framework/core/StringUtil.h"
#include "game/data/GameStrings.h"
#include "game/data/SaveState.h"
#include "menus/AvatarWorker.h"
#include "menus/FriendList.h"
#include "services/social/CloudMonitor.h"
#include "services/social/FacebookLib.h"

using namespace QLX;

namespace {

using Kind = FriendList::Friend::Kind;

/// The wide formatter has no 64-bit conversion.
CString<wchar_t> ToDecimal(uint64_t id) {
    // `digits10` is 19 for this type, but its largest value, 18446744073709551615, has 20 digits,
    // hence the one more. `to_chars` writes no terminator, so the loop below goes by the end it
    // returns.
    std::array<char, std::numeric_limits<uint64_t>::digits10 + 1> digits{};
    const char* end = std::to_chars(digits.begin(), digits.end(), id).ptr;
    CString<wchar_t> text;
    for (const char* digit = digits.begin(); digit != end; ++digit) text += Widen(*digit);
    return text;
}

void AskCloudAboutFriends() {
    const FacebookLib& social = *FacebookLib::GetInstance();
    Array<CString<wchar_t>> ids;
    for (int i = 0; i < social.GetFriendCount(); ++i) {
        // Sent as text, the form in which `AdoptCloudObject` compares the ids that come back.
        ids.Push(ToDecimal(social.RefFriend(i).GetId()));
    }
    CloudObject pattern;
    GetCloudObjectTemplate(L"UserData", pattern);
    JexCloud::GetInstance()->Query(pattern, L"userid", ids, &g_cloudMonitor);
}

}  // namespace

void FriendList::InitPlayer(const CString<wchar_t>& name, uint64_t id, int score, int cash,
                            int badge, Friend& entry) {
    // Without a view the entry gets a freshly filled one in the next `LayOutRows`, which is how
    // changed values reach the screen.
    ReleaseView(entry);
    // The same id keeps its picture, so a mere change of score does not load it again.
    if (id != entry.id) DropAvatar(entry);
    entry.icon = GetAnimResource("player_icon");
    // `RefreshPlayer` passes the entry's own name, so this can be a string assigned to itself.
    // Nothing above may alter `entry.name`.
    entry.name = name;
    entry.kind = Kind::Player;
    entry.id = id;
    entry.score = score;
    entry.cash = cash;
    entry.badge = badge;
    entry.height = kRowHeight;
    entry.visible = false;
    entry.invitable = false;
}

void FriendList::InitFriend(const CString<wchar_t>& name, uint64_t id, int score, int cash,
                            int badge, bool invitable, Friend& entry) {
    // This marks the entry as the player's and not invitable, so both fields are set after it.
    InitPlayer(name, id, score, cash, badge, entry);
    entry.kind = Kind::Friend;
    entry.invitable = invitable;
}

void FriendList::InitLogin(Friend& entry) {
    // The entry carries the player's score so that it sorts next to the player. Having no id, it
    // never asks for an avatar.
    InitFromRecords({}, FacebookUser::kNoId, entry);
    entry.kind = Kind::Connect;
}

void FriendList::InitFromRecords(const CString<wchar_t>& name, uint64_t id, Friend& entry) {
    const SaveState& save = *SaveState::GetInstance();
    const UserData& user = *save.GetUserData();
    InitPlayer(name, id, save.GetStatData()->bestScore, user.cash, user.locationIndex, entry);
}

void FriendList::DropAvatar(Friend& entry) {
    // A pending request may point at this very texture slot. Withdrawing it keeps the worker from
    // filling the slot later with a picture for an id that has left. The caller holds the lock.
    if (g_ppIconTexture == &entry.avatar) ClearAvatarRequest();
    entry.avatar.reset();
}

void FriendList::Free(Friend& entry) {
    // The view has to be given back before the entry is reset: once the pointer is lost, the view
    // would stay marked as in use. The emptied slot remains in the array for `TakeFreeEntry`.
    ReleaseView(entry);
    DropAvatar(entry);
    entry = {};
}

bool FriendList::FreeAll(Kind kind) {
    bool any = false;
    for (Friend& entry : m_entries) {
        if (entry.kind != kind) continue;
        Free(entry);
        any = true;
    }
    return any;
}

FriendList::Friend* FriendList::FindFriend(uint64_t id) {
    Friend* found = std::find_if(m_entries.begin(), m_entries.end(), [id](const Friend& entry) {
        return entry.kind == Kind::Friend && entry.id == id;
    });
    return found == m_entries.end() ? nullptr : found;
}

FriendList::Friend& FriendList::TakeFreeEntry() {
    // Slots are reused before the array grows. Growing can move the entries, so no pointer or
    // reference to one may be kept across this call; `SortEntries` rebuilds `m_order` afterwards
    // for that reason.
    for (Friend& entry : m_entries) {
        if (entry.kind == Kind::Free) return entry;
    }
    ClearAvatarRequest();  // growing moves the entry that it points into
    return m_entries.Push();
}

const CString<wchar_t>& FriendList::GetFullName(const FacebookUser& user) {
    // The result is `m_scratch` itself, good only until the next text is composed there. Callers
    // compare or copy it straight away.
    m_scratch = user.GetFirstName();
    m_scratch += L' ';
    return m_scratch += user.GetLastName();
}

void FriendList::UpdateEntries() {
    const bool loggedOut = m_loginStage == LoginStage::LoggedOut;
    if (m_entries.IsEmpty()) m_entries.Push();
    // True for the entry just made above, and after a logout, when the entry still has the social
    // id. From then on the id is `kNoId`, so this is not repeated in every frame.
    if (GetPlayer().kind == Kind::Free || (loggedOut && GetPlayer().id != FacebookUser::kNoId)) {
        InitFromRecords(GetGameString(L"FriendListPlayer"), FacebookUser::kNoId, GetPlayer());
    }

    if (!loggedOut) {
        // Whatever changes who is listed clears the flag before `ConsultCloud` looks at it, so a
        // new query goes out in the same frame, with the friends known by then.
        if (AdoptUser()) m_cloudAsked = false;
        if (FreeAll(Kind::Connect)) m_cloudAsked = false;
        if (m_loginStage == LoginStage::FriendsReady && AdoptFriends()) m_cloudAsked = false;
        ConsultCloud();
    }
    if (m_loginStage != LoginStage::FriendsReady) FreeAll(Kind::Friend);
    RefreshPlayer();
    SortEntries();
}

/// True when that changed the player's entry.
bool FriendList::AdoptUser() {
    const FacebookUser& user = FacebookLib::GetInstance()->RefUser();
    const CString<wchar_t>& name = GetFullName(user);
    if (GetPlayer().id == user.GetId() && GetPlayer().name == name) return false;
    InitFromRecords(name, user.GetId(), GetPlayer());
    return true;
}

/// True when a friend has come or gone.
bool FriendList::AdoptFriends() {
    const FacebookLib& social = *FacebookLib::GetInstance();
    bool changed = false;
    for (int i = 0; i < social.GetFriendCount(); ++i) {
        const FacebookUser& user = social.RefFriend(i);
        if (FindFriend(user.GetId())) continue;
        // A friend starts with zeros, shown as having no score, until a cloud object brings the
        // numbers.
        InitFriend(GetFullName(user), user.GetId(), 0, 0, 0, false, TakeFreeEntry());
        changed = true;
    }
    // Freeing only empties a slot and moves nothing, so it can be done while walking the array.
    for (Friend& entry : m_entries) {
        if (entry.kind != Kind::Friend || social.FindFriend(entry.id)) continue;
        Free(entry);
        changed = true;
    }
    return changed;
}

void FriendList::ConsultCloud() {
    // The frame that asks does not read. Later frames look for objects and return while there are
    // none.
    if (!m_cloudAsked) {
        AskCloudAboutFriends();
        m_cloudAsked = true;
        return;
    }
    const int count = g_cloudMonitor.GetQueryObjectCount();
    if (count == 0) return;
    for (int i = 0; i < count; ++i) AdoptCloudObject(g_cloudMonitor.GetQueryObject(i));
    // Without this the same objects would be adopted again in every frame, each time taking the
    // rows' views away.
    g_cloudMonitor.ClearQuery();
}

void FriendList::AdoptCloudObject(const CloudObject& object) {
    const CString<wchar_t>& id = object.GetValue(L"userid");
    // The player's numbers come from the local record, not from the cloud.
    if (id == ToDecimal(GetPlayer().id)) return;

    const auto number = [&](const wchar_t* key) { return wtoi(object.GetValue(key).GetString()); };
    for (Friend& entry : m_entries) {
        if (entry.kind != Kind::Friend || ToDecimal(entry.id) != id) continue;
        // Scores and cash only go up here: with 500 listed, an object that says 300 leaves 500.
        entry.score = std::max(entry.score, number(L"bestscore"));
        entry.cash = std::max(entry.cash, number(L"cash"));
        entry.badge = number(object.GetValue(L"hero").IsEmpty() ? L"skin" : L"hero");
        ReleaseView(entry);
    }
}

void FriendList::RefreshPlayer() {
    const SaveState& save = *SaveState::GetInstance();
    const UserData& user = *save.GetUserData();
    Friend& player = GetPlayer();
    // Setting the entry up releases its row, so it is done only when one of the three values
    // differs.
    if (player.score == save.GetStatData()->bestScore && player.cash == user.cash &&
        player.badge == user.locationIndex) {
        return;
    }
    InitFromRecords(player.name, player.id, player);
    for (Friend& entry : m_entries) {
        // The connect entry copies the player's score and must follow it to keep its place in the
        // order.
        if (entry.kind == Kind::Connect) InitLogin(entry);
    }
}

void FriendList::SortEntries() {
    m_order.RemoveAll();
    float height = 0;
    for (Friend& entry : m_entries) {
        if (entry.kind == Kind::Free) continue;
        m_order.Push(&entry);
        height += entry.height;
    }
    // Three rows of 128 with a margin of 64 at both ends make 512.
    SetContentHeight(height + 2 * kListMargin);

    // Among equal scores the player leads, then the connect entry, which has the player's score.
    std::sort(m_order.begin(), m_order.end(), [](const Friend* a, const Friend* b) {
        // `b` stands on the left for the score, which puts the highest first. `false` sorts before
        // `true`, so a friend comes after the others on a tie. The address settles what is left,
        // as `std::sort` promises no order among equals; without it, tied rows could change places
        // from one frame to the next.
        return std::tuple(b->score, a->kind == Kind::Friend, a) <
               std::tuple(a->score, b->kind == Kind::Friend, b);
    });
}
