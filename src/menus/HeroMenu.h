#pragma once

#include "menus/SelectionMenu.h"

struct HeroData;

/// The list of heroes, two to a row and grouped by location. Picking one that is for sale buys it
/// or, when the cash is short, offers a rewarded video.
class HeroMenu : public SelectionMenu {
public:
    HeroMenu();

    void Initialize(QLX::VertexBuffer* vb);

    /// The cash in the heading, which counts towards the player's.
    int GetShownCash() const { return static_cast<int>(m_shownCash); }

private:
    /// Its face is the frame behind the portrait.
    struct Slot : ListSlot {
        QLX::Sprite portrait;
        QLX::TextBox price;
        bool locationUnlocked = false;
        bool forSale = false;
    };

    void BuildSlots() override;
    int GetSlotCount() const override { return m_slots.GetCount(); }
    ListSlot& GetSlot(int hero) override { return m_slots[hero]; }
    bool IsAvailable(int hero) const override;
    void Pick(int hero) override;
    void UpdateSlots(float dt) override;
    void RenderSubtitle(QLX::Renderer& renderer) override;
    void RenderSlots(QLX::Renderer& renderer) override;
    void MarkSeen(UserData& user) const override;

    void AddSlot(const HeroData& hero, const QLX::AnimationData& frame, float offset);
    void TryToBuy(int hero);
    void CountCash(float dt);

    QLX::Array<Slot> m_slots;
    QLX::Sprite m_cashIcon;
    QLX::TextBox m_cashLabel;
    QLX::CString<wchar_t> m_cashText;
    double m_shownCash = 0;
};
