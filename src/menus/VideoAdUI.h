#pragma once

#include "shell/ui/Button.h"
#include "shell/ui/ModalElement.h"
#include "shell/ui/Popup.h"

/// Offers a video that pays cash, and shows it. The main menu pays once it has been watched.
class VideoAdUI : public ModalElement {
public:
    static constexpr const char* kPlacement = "cash-menu";
    static constexpr int kReward = 250;

    static void FetchVideo();
    /// The text of that id, in which "#RewardCash" stands for what a video pays.
    static const QLX::CString<wchar_t>& GetRewardText(const wchar_t* id);

    /// Without a button: only `Ask` brings the offer up.
    void Init(QLX::VertexBuffer* vb);
    void InitMainMenu(QLX::VertexBuffer* vb, const Motion& motion, const QLX::Vec3& pos,
                      const QLX::Vec2& origin);
    /// With a button that is drawn but takes no input.
    void InitSkinMenu(QLX::VertexBuffer* vb, const Motion& motion, const QLX::Vec3& pos,
                      const QLX::Vec2& origin);

    void Open(UIElement* parent) override;
    void Close() { Dismiss(); }
    /// Puts the question to the player, above everything else in the parent.
    void Ask(const QLX::CString<wchar_t>& text);
    void SetButtonPos(const QLX::Vec3& pos, const QLX::Vec2& origin) {
        m_button.SetPos(pos, origin);
    }

    bool ProcessMessage(const InputMessage& message) override;
    void Render(QLX::Renderer& renderer) override { m_button.Render(renderer); }

private:
    void TakeAnswer();
    void ShowVideo();

    QLX::VertexBuffer* m_vb = nullptr;
    Button m_button;
    Popup m_popup;
    bool m_asking = false;
};
