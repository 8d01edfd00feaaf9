#pragma once

#include "shell/effects/Box9.h"
#include "shell/ui/Button.h"
#include "shell/ui/ModalElement.h"

/// A message box over a dimmed screen. A button turns to the next page or, on the last, closes it;
/// so does a tap outside the box on the last page.
class Popup : public ModalElement {
public:
    using String = QLX::CString<wchar_t>;
    using ButtonTypes = QLX::Array<ButtonType>;

    static constexpr QLX::Vec2 kDefaultSize{512, 270};

    Popup() = default;
    Popup(const Popup&) = delete;
    Popup& operator=(const Popup&) = delete;

    /// Centres it on the screen as that is now, and removes the pages.
    void Initialize(QLX::VertexBuffer* vb, const QLX::Vec2& size = kDefaultSize);
    void AddPage(const String& title, const String& text, const ButtonTypes& buttons);
    void AddPage(const String& text, const ButtonTypes& buttons) { AddPage({}, text, buttons); }
    /// Replaces the pages by the welcome picture, which has no buttons.
    void InitWelcome();
    /// Its `ProcessMessage` gets the release that pressed a button, after the popup has reacted.
    void SetListener(UIElement* listener) { m_listener = listener; }

    void Open(UIElement* parent) override;
    /// `Reset`, one page, the listener and `Open` in one.
    void Show(UIElement& parent, const String& text, const ButtonTypes& buttons,
              UIElement* listener = nullptr);
    bool IsOpen() const { return GetParent() && GetParent()->HasElement(this); }
    void Close();
    /// Closes it and forgets its pages and its listener.
    void Reset();

    /// The last button pressed, until `ResetInput` or the next opening.
    ButtonType GetButtonPressed() const { return m_pressed; }
    void ResetInput();
    int GetPageIndex() const { return m_pageIndex; }

    bool ProcessMessage(const InputMessage& message) override;
    void Simulate(float dt) override;
    void Frame() override { m_pop.SetTime(m_clock); }
    void Render(QLX::Renderer& renderer) override;

private:
    template <typename T>
    struct Item {
        T widget;
        QLX::Vec3 offset;  ///< From the centre of the box.
    };

    using Image = Item<QLX::Sprite>;
    using Text = Item<QLX::TextBox>;
    using Btn = Item<Button>;

    struct Page {
        QLX::Array<Image> images;
        QLX::Array<Text> texts;
        QLX::Array<Btn> buttons;
        float visibility = 0;

        void Place(const QLX::Vec3& center);
        void Render(QLX::Renderer& renderer);
    };

    void Resize(const QLX::Vec2& size);
    QLX::Vec3 GetCornerOffset() const { return {-m_size.x / 2, -m_size.y / 2, 0}; }
    void AddText(Page& page, const char* font, const QLX::TRect<int>& bounds, const String& text);
    void AddButtons(Page& page, const ButtonTypes& types);
    void AttachButtons();
    void Rewind();
    void FadePages(float dt);
    bool IsOnLastPage() const { return m_pageIndex == m_pages.GetCount() - 1; }
    void Answer(ButtonType type, const InputMessage& message);
    bool IsDismissingTap(const InputMessage& message) const;

    QLX::VertexBuffer* m_vb = nullptr;
    UIElement* m_listener = nullptr;
    QLX::Array<Page> m_pages;
    Box9 m_box;
    QLX::Sprite m_dim;
    Motion m_pop;
    ScreenBounds m_screen;
    QLX::Vec3 m_position;  ///< Of the box's centre, which eases towards the screen's.
    QLX::Vec2 m_size;
    QLX::Vec2 m_normalSize;
    float m_clock = 0;
    int m_pageIndex = 0;
    int m_nextPageIndex = 0;
    bool m_welcome = false;
    ButtonType m_pressed = ButtonType::None;
};
