#pragma once

#include <cstdint>
#include <memory>

#include "framework/graphics/ITexture.h"
#include "framework/text/TextBox.h"
#include "menus/ScrollPanel.h"
#include "services/social/FacebookUser.h"
#include "shell/ui/Button.h"

class CloudObject;

/// The player and the player's friends by best score, as a tab of the high-scores panel. Logged out
/// of the social service, it offers to connect.
class FriendList : public ScrollPanel {
public:
    /// A row on the screen. There are only enough to fill the window, lent to the entries in view.
    struct FriendView {
        QLX::Sprite background;
        QLX::Sprite icon;
        QLX::Sprite cashIcon;
        QLX::Sprite badge;
        QLX::TextBox rank;
        QLX::TextBox name;
        QLX::TextBox score;
        QLX::TextBox cash;
        bool inUse = false;
    };

    struct Friend {
        enum class Kind { Free, Player, Friend, Connect };

        FriendView* view = nullptr;
        /// Shared with the avatar worker.
        std::unique_ptr<QLX::ITexture> avatar;
        /// Shown until there is an avatar.
        QLX::AnimationData icon;
        QLX::CString<wchar_t> name;
        Kind kind = Kind::Free;
        uint64_t id = FacebookUser::kNoId;
        int score = 0;
        int cash = 0;
        int badge = 0;  ///< A location's index.
        float height = 0;
        bool visible = false;
        bool invitable = false;
    };

    FriendList() = default;
    FriendList(const FriendList&) = delete;
    FriendList& operator=(const FriendList&) = delete;
    /// Also stops the avatar worker.
    ~FriendList() override;

    /// `position` is the top-left corner.
    void Initialize(QLX::VertexBuffer* vb, const QLX::Vec3& position, float width, float height);
    /// Switching it on asks the cloud afresh.
    void Enable(bool on) override;
    /// Once it is initialised.
    bool IsActive() const { return m_initialized; }
    static bool HasFocus() { return false; }

    // Each fills an entry, and takes its row away so that it is set up anew.
    static void InitPlayer(const QLX::CString<wchar_t>& name, uint64_t id, int score, int cash,
                           int badge, Friend& entry);
    static void InitFriend(const QLX::CString<wchar_t>& name, uint64_t id, int score, int cash,
                           int badge, bool invitable, Friend& entry);
    /// The entry that asks the player to connect.
    static void InitLogin(Friend& entry);
    void InitView(const Friend& entry, FriendView& view);

    /// The entries as the last `Frame` listed them, best first.
    const QLX::Array<Friend*>& GetOrder() const { return m_order; }

    bool ProcessMessage(const InputMessage& message) override;
    void Simulate(float dt) override;
    void Frame() override;
    void Render(QLX::Renderer& renderer) override;

private:
    enum class LoginStage { LoggedOut, LoggedIn, FriendsReady };

    static constexpr float kRowHeight = 128;
    /// Above the first row and below the last.
    static constexpr float kListMargin = 64;

    static LoginStage GetLoginStage();
    static void InitFromRecords(const QLX::CString<wchar_t>& name, uint64_t id, Friend& entry);
    static void ReleaseView(Friend& entry);
    static void DropAvatar(Friend& entry);
    static void Free(Friend& entry);
    static void InviteFriends();

    // The entries.
    void UpdateEntries();
    Friend& GetPlayer() { return m_entries[0]; }
    Friend* FindFriend(uint64_t id);
    Friend& TakeFreeEntry();
    bool FreeAll(Friend::Kind kind);
    const QLX::CString<wchar_t>& GetFullName(const FacebookUser& user);
    bool AdoptUser();
    bool AdoptFriends();
    void ConsultCloud();
    void AdoptCloudObject(const CloudObject& object);
    void RefreshPlayer();
    void SortEntries();

    // The rows.
    void SetUpRows();
    float GetFirstRowTop() const;
    void LayOutRows();
    void KeepAvatar(Friend& entry, float top);
    void LendView(Friend& entry);
    void PlaceRow(const Friend& entry, int rank, float top);
    bool IsActionRowAt(float y) const;
    void RenderRows(QLX::Renderer& renderer, float opacity);

    QLX::Array<Friend> m_entries;  ///< The player comes first.
    QLX::Array<FriendView> m_views;
    QLX::Array<Friend*> m_order;
    QLX::AnimationData m_friendBackground;
    QLX::AnimationData m_playerBackground;
    Button m_connectButton;
    Button m_inviteButton;
    QLX::Sprite m_logo;
    QLX::TextBox m_title;
    QLX::CString<wchar_t> m_scratch;  ///< Kept so that composing a text allocates nothing.
    float m_screenBottom = 0;
    float m_rowFade = 0;
    LoginStage m_loginStage = LoginStage::LoggedOut;
    bool m_cloudAsked = false;
    bool m_rowPressed = false;
    bool m_initialized = false;
};
