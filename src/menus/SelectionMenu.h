#pragma once

#include <cstdint>
#include <optional>

#include "framework/graphics/Sprite.h"
#include "framework/text/TextBox.h"
#include "game/data/Records.h"
#include "menus/VideoAdUI.h"
#include "shell/ui/Button.h"
#include "shell/ui/ModalElement.h"
#include "shell/ui/Popup.h"
#include "shell/ui/Scroller.h"

/// A full-screen scrolling list from which the player chooses one thing: what the location and
/// hero lists have in common.
class SelectionMenu : public ModalElement {
public:
    /// Takes the input and the render focus, scrolled to the current choice.
    void Open(UIElement* parent) override;
    /// Also records that the player has seen the list, and saves.
    void Close();
    bool IsOpen() const { return m_state != State::Closed; }

    bool ProcessMessage(const InputMessage& message) override;
    void Simulate(float dt) override;
    void Frame() override;
    void Render(QLX::Renderer& renderer) override;

protected:
    /// What every entry of a list has.
    struct ListSlot {
        /// The part that can be pressed.
        QLX::Sprite face;
        /// Where it is while the list is at its top.
        QLX::Vec3 home;
        bool inView = false;
    };

    /// `choice` is where the record keeps the index of the chosen slot, and `load` loads its
    /// pictures.
    SelectionMenu(int32_t UserData::*choice, void (*load)()) : m_choice(choice), m_load(load) {}

    void InitializeList(QLX::VertexBuffer* vb, const wchar_t* headerId);
    QLX::VertexBuffer* GetVertexBuffer() const { return m_vb; }
    QLX::Vec3 GetHeaderPos() const { return m_header.GetPos(); }

    /// The list shows from `top` downwards. `lastRow` is how far its last row lies below its first.
    void SetUpScrolling(float top, int rows, float spacing, float lastRow);
    /// Shows the row that lies `offset` down the list, with one row above it.
    void ScrollTo(float offset) { m_scroller.JumpTo(offset - m_spacing); }
    /// Where the slot is now, scrolled and pressed. Also finds whether it is in view.
    QLX::Vec3 PlaceSlot(int index);

    int GetChoice() const;
    /// Stores the choice; the next step saves and loads it. The current one changes nothing.
    void Choose(int index);
    void ShowLockedMessage();
    void OfferVideo(const QLX::CString<wchar_t>& question) { m_video.Ask(question); }

private:
    enum class State { Closed, Open, Leaving, Picked };

    virtual void BuildSlots() = 0;
    virtual int GetSlotCount() const = 0;
    virtual ListSlot& GetSlot(int index) = 0;
    /// Whether the player may ride with it.
    virtual bool IsAvailable(int index) const = 0;
    /// The slot was tapped.
    virtual void Pick(int index) = 0;
    virtual void UpdateSlots(float dt) = 0;
    virtual void RenderSubtitle(QLX::Renderer& renderer) = 0;
    virtual void RenderSlots(QLX::Renderer& renderer) = 0;
    virtual void MarkSeen(UserData& user) const = 0;

    std::optional<int> FindSlotAt(const QLX::Vec3& point);
    void TouchSlot(InputMessageType type, int index);
    void StoreChoice(int index);
    void ApplyPick();
    void Leave();
    void SetClip(QLX::Renderer& renderer) const;

    int32_t UserData::*m_choice;
    void (*m_load)();

    QLX::VertexBuffer* m_vb = nullptr;
    VideoAdUI m_video;
    Popup m_popup;
    Button m_backButton;
    QLX::TextBox m_header;
    QLX::Sprite m_backdrop;
    ScreenBounds m_screen;
    Scroller m_scroller;
    float m_spacing = 0;
    State m_state = State::Closed;
    /// The choice when the list opened, or the last one made in it.
    int m_lastGoodChoice = 0;
    std::optional<int> m_pressedSlot;
};
