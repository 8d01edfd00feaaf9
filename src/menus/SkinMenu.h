#pragma once

#include "menus/SelectionMenu.h"

/// The list of locations. Picking one that is unlocked makes it the current one.
class SkinMenu : public SelectionMenu {
public:
    SkinMenu();

    void Initialize(QLX::VertexBuffer* vb);

private:
    /// Its face is the location's picture.
    struct Slot : ListSlot {
        QLX::Sprite frame;
    };

    void BuildSlots() override;
    int GetSlotCount() const override { return m_slots.GetCount(); }
    ListSlot& GetSlot(int location) override { return m_slots[location]; }
    bool IsAvailable(int location) const override;
    void Pick(int location) override;
    void UpdateSlots(float dt) override;
    void RenderSubtitle(QLX::Renderer& renderer) override;
    void RenderSlots(QLX::Renderer& renderer) override;
    void MarkSeen(UserData& user) const override;

    QLX::Array<Slot> m_slots;
    QLX::TextBox m_locationName;
};
