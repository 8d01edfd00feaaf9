// How the friend list's entries are shown. `LayOutRows` runs under `g_facebookUserLock`.

#include <algorithm>

#include "framework/core/Color.h"
#include "framework/core/Format.h"
#include "game/data/GameStrings.h"
#include "game/data/SaveState.h"
#include "menus/AvatarWorker.h"
#include "menus/FriendList.h"
#include "shell/scene/Drawables.h"

using namespace QLX;

namespace {

using Friend = FriendList::Friend;
using FriendView = FriendList::FriendView;
using Kind = Friend::Kind;

// A window of 640 holds five whole rows but can show parts of six. Besides, a row that enters at
// the top is laid out before the one that leaves at the bottom has given its view back.
constexpr int kSpareViews = 8;
// In row heights outside the window.
constexpr float kAvatarLoadReach = 64;
// Further than the load reach, so an entry that hovers around 64 rows away is not loaded and
// dropped by turns. Between the two limits an avatar is kept but not asked for.
constexpr float kAvatarKeepReach = 80;

constexpr float kIconSize = 80;
constexpr Vec2 kBadgeSize{44, 44};
constexpr Vec2 kLeftCenter{0, 0.5f};
constexpr float kRowLeftMargin = 8;
constexpr float kRowRightMargin = 20;
// From the middle of a row's left side.
constexpr Vec3 kIconOffset{92, 0, 0};
constexpr Vec3 kTextOffset{180, 0, 0};
constexpr Vec3 kCashOffset{412, 0, 0};
constexpr Vec3 kCashIconOffset{412, 22, 0};
constexpr float kCashIconScale = 0.6f;
constexpr float kNumberScale = 0.8f;

constexpr TRect<int> kRankBounds{-32, -24, 24, 48};
constexpr TRect<int> kNameBounds{4, -40, 800, 56};
constexpr TRect<int> kScoreBounds{4, 6, 210, 32};
constexpr TRect<int> kCashBounds{4, 6, 128, 64};
constexpr unsigned kPlainFormat = TEXT_LEFT | TEXT_TOP;
constexpr unsigned kConnectFormat = TEXT_LEFT | TEXT_VCENTER | TEXT_WRAP;
constexpr int kUsualTextLength = 32;

constexpr uint32_t kConnectColor = 0xFFE346FF;
constexpr uint32_t kPlayerScoreColor = 0xFFFFD146;
constexpr uint32_t kFriendScoreColor = 0xFF46C9FF;

void SetUpRowText(TextBox& box, VertexBuffer* vb, unsigned format, const TRect<int>& bounds) {
    SetUpText(box, vb, "white_text_38", format, bounds);
    box.SetShader(SHADER_TEXTURE_MOD_DIFFUSE);
    box.Reserve(kUsualTextLength);
}

void SetUpView(FriendView& view, VertexBuffer* vb) {
    SetUpSprite(view.background, vb, AnimationData(), kLeftCenter);
    SetUpSprite(view.icon, vb, AnimationData(), kLeftCenter);
    SetUpSprite(view.cashIcon, vb, "cash", {1, 0.5f});
    view.cashIcon.SetScale({kCashIconScale, kCashIconScale});
    view.badge.SetSize(kBadgeSize);

    SetUpRowText(view.rank, vb, TEXT_RIGHT | TEXT_VCENTER, kRankBounds);
    SetUpRowText(view.name, vb, kPlainFormat, kNameBounds);
    SetUpRowText(view.score, vb, kPlainFormat, kScoreBounds);
    SetUpRowText(view.cash, vb, kPlainFormat, kCashBounds);
    for (TextBox* number : {&view.rank, &view.score, &view.cash}) number->SetScale(kNumberScale);
}

const CString<wchar_t>& GetConnectText() {
    const bool connectedBefore = SaveState::GetInstance()->GetUserData()->socialConnected != 0;
    return GetGameString(connectedBefore ? L"FriendListConnect" : L"FriendListConnectReward");
}

void DescribeScore(const Friend& entry, CString<wchar_t>& out) {
    // The order of the tests matters: an invitable entry shows the invitation even if it has a
    // score, and the connect entry shows nothing although it carries the player's.
    if (entry.kind == Kind::Connect) {
        out.Clear();
    } else if (entry.invitable) {
        out = GetGameString(L"FriendListInvite");
    } else if (entry.score > 0) {
        FormatNumberW(entry.score, out, L",");
    } else {
        out = GetGameString(L"NoScore");
    }
}

}  // namespace

void FriendList::SetUpRows() {
    m_friendBackground = GetAnimResource("background_tile_purple_medium");
    m_playerBackground = GetAnimResource("background_tile_purple_light");
    // Resizing can move the views, so no entry may still point at one. The next `LayOutRows` lends
    // them out again.
    for (Friend& entry : m_entries) ReleaseView(entry);
    // The cast drops the fraction: a height of 700 gives 5 + 8 = 13 views.
    m_views.Resize(static_cast<int>(GetSize().y / kRowHeight) + kSpareViews);
    for (FriendView& view : m_views) SetUpView(view, GetVertexBuffer());
}

void FriendList::InitView(const Friend& entry, FriendView& view) {
    const bool isConnect = entry.kind == Kind::Connect;
    // Here goes what stays the same while the row is lent; `PlaceRow` sets what can change in any
    // frame. A view comes with the last entry's looks, so format, colours and texts are all set,
    // even where they are the usual ones.
    view.inUse = true;
    view.background.SetAnimation(entry.kind == Kind::Friend ? m_friendBackground
                                                            : m_playerBackground);
    view.badge.SetFrame(entry.badge);

    view.name.SetFormat(isConnect ? kConnectFormat : kPlainFormat);
    view.name.SetTextColor(isConnect ? kConnectColor : kOpaqueWhite);
    view.name.SetText(isConnect ? GetConnectText() : entry.name);

    DescribeScore(entry, m_scratch);
    view.score.SetText(m_scratch);
    view.score.SetTextColor(entry.kind == Kind::Player ? kPlayerScoreColor : kFriendScoreColor);

    // Cash is shown only beside a score. An empty text here also tells `RenderRows` to leave out
    // the cash icon.
    m_scratch.Clear();
    if (entry.score > 0 && entry.cash > 0) FormatNumberW(entry.cash, m_scratch, L",");
    view.cash.SetText(m_scratch);
}

void FriendList::LendView(Friend& entry) {
    FriendView* view = std::find_if(m_views.begin(), m_views.end(),
                                    [](const FriendView& other) { return !other.inUse; });
    // With all views in use the entry goes without. It is not drawn then, and tries again in the
    // next frame.
    if (view == m_views.end()) return;
    entry.view = view;
    InitView(entry, *view);
}

void FriendList::ReleaseView(Friend& entry) {
    // The view keeps its old contents; `InitView` replaces them when it is lent again.
    if (entry.view) entry.view->inUse = false;
    entry.view = nullptr;
}

float FriendList::GetFirstRowTop() const {
    // The scroll offset is negative further down the list: with the panel at 100 and an offset of
    // -200, the first row starts at -36, above the window.
    return GetPosition().y + kListMargin + GetScrollOffset();
}

void FriendList::LayOutRows() {
    float top = GetFirstRowTop();
    for (int i = 0; i < m_order.GetCount(); ++i) {
        Friend& entry = *m_order[i];
        // Done for rows out of view as well, since avatars are loaded well ahead of the scrolling.
        KeepAvatar(entry, top);
        entry.visible = IsInView(top, entry.height);
        if (!entry.visible) {
            ReleaseView(entry);
        } else if (!entry.view) {
            LendView(entry);
        }
        if (entry.view) PlaceRow(entry, i + 1, top);
        top += entry.height;
    }
}

/// Asks for the avatar of an entry near the window, and lets that of a far one go.
void FriendList::KeepAvatar(Friend& entry, float top) {
    const auto isWithin = [&](float rows) {
        // Stretches the entry by that many rows on both sides and tests the result against the
        // window. For 64 rows that is 8192 above and below, so a row of 128 is tested as one 16512
        // high.
        return IsInView(top - rows * kRowHeight, entry.height + 2 * rows * kRowHeight);
    };
    if (!isWithin(kAvatarKeepReach)) {
        DropAvatar(entry);
    } else if (isWithin(kAvatarLoadReach) && entry.id != FacebookUser::kNoId && !entry.avatar &&
               !g_ppIconTexture) {
        g_loadUserId = entry.id;
        g_ppIconTexture = &entry.avatar;
    }
}

void FriendList::PlaceRow(const Friend& entry, int rank, float top) {
    FriendView& view = *entry.view;
    // Rows are placed by the middle of their left side: one that starts at 200 and is 128 high is
    // centred on 264.
    const Vec3 left{GetPosition().x + kRowLeftMargin, top + entry.height / 2, 0};
    view.background.SetSize({GetSize().x - kRowLeftMargin - kRowRightMargin, kIconSize});
    view.background.SetPos(left);
    // Chosen anew in each frame, because the worker can deliver the avatar while the row is
    // already showing. The entry goes on owning the texture; the sprite is only handed its raw
    // pointer.
    view.icon.SetAnimation(entry.avatar ? AnimationData::OfWhole(entry.avatar.get()) : entry.icon);
    view.icon.SetSize({kIconSize, kIconSize});
    view.icon.SetPos(left + kIconOffset);

    m_scratch.Format(L"%d.", rank);
    view.rank.SetText(m_scratch);
    view.rank.SetPos(left + kIconOffset);
    view.name.SetPos(left + kTextOffset);
    view.score.SetPos(left + kTextOffset);
    view.cashIcon.SetPos(left + kCashIconOffset);
    view.cash.SetPos(left + kCashOffset);
}

/// Whether the row there is one that asks to be pressed.
bool FriendList::IsActionRowAt(float y) const {
    // Rows scrolled out of the window still have positions, so a press outside it is turned down
    // first.
    if (!IsInView(y, 0)) return false;
    float top = GetFirstRowTop();
    for (const Friend* entry : m_order) {
        // A press in the margin above the first row ends the search here. A row owns its top edge
        // but not its bottom one: with the first row at 164, a press at 291 is in it and one at
        // 292 is in the second.
        if (y < top) break;
        top += entry->height;
        if (y < top) return entry->invitable || entry->kind == Kind::Connect;
    }
    return false;
}

void FriendList::RenderRows(Renderer& renderer, float opacity) {
    const auto drawSprite = [&](Sprite& sprite) {
        sprite.SetOpacity(opacity);
        sprite.Render(renderer);
    };
    const auto drawText = [&](TextBox& text) {
        text.SetFade(opacity);
        text.Render(renderer);
    };

    // All the pictures, then all the texts, so that each kind is drawn together.
    for (const Friend* entry : m_order) {
        // Entries out of view have no view, nor do those for which none was free.
        if (!entry->view) continue;
        drawSprite(entry->view->background);
        drawSprite(entry->view->icon);
        if (!entry->view->cash.GetText().IsEmpty()) drawSprite(entry->view->cashIcon);
    }
    for (const Friend* entry : m_order) {
        if (!entry->view) continue;
        if (entry->kind != Kind::Connect) drawText(entry->view->name);
        drawText(entry->view->rank);
        drawText(entry->view->score);
        drawText(entry->view->cash);
    }
}
