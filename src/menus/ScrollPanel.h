#pragma once

#include <array>

#include "framework/graphics/Sprite.h"
#include "menus/ElasticScroll.h"
#include "shell/ui/ScrollBar.h"
#include "shell/ui/UIElement.h"

/// A framed window onto taller content, with a scroll bar: what the tabs of the high-scores panel
/// have in common. It fades in while it is enabled, and takes input only then.
class ScrollPanel : public UIElement {
public:
    virtual void Enable(bool on);
    bool IsEnabled() const { return m_enabled; }
    void SetOpacity(float opacity) { m_opacity = opacity; }
    float GetOpacity() const { return m_opacity; }
    /// 0 at the top, negative further on.
    float GetScrollOffset() const { return m_scroll.GetOffset(); }

    /// Drags the content, when that is taller than the window.
    bool ProcessMessage(const InputMessage& message) override;
    void Simulate(float dt) override;

protected:
    /// `position` is the window's top-left corner. Leaves the panel disabled and unseen.
    void InitializePanel(QLX::VertexBuffer* vb, const QLX::Vec3& position, float width,
                         float height);
    void SetContentHeight(float height) { m_contentHeight = height; }

    QLX::VertexBuffer* GetVertexBuffer() const { return m_vb; }
    const QLX::Vec3& GetPosition() const { return m_position; }
    const QLX::Vec2& GetSize() const { return m_size; }
    bool IsDragging() const { return m_scroll.IsDragging(); }
    /// Whether any of the stretch from `top` downwards is inside the window.
    bool IsInView(float top, float height) const;

    /// Draws the background. What is drawn from here until `EndContent` is cut off at the window's
    /// top and bottom.
    void BeginContent(QLX::Renderer& renderer, float backgroundOpacity);
    static void EndContent(QLX::Renderer& renderer);
    /// The scroll bar and the two edges.
    void RenderFrame(QLX::Renderer& renderer, float opacity);

private:
    void SetUpMasks();
    void SetUpFrame();

    QLX::VertexBuffer* m_vb = nullptr;
    ElasticScroll m_scroll;
    ScrollBar m_scrollBar;
    std::array<QLX::Sprite, 2> m_masks;
    std::array<QLX::Sprite, 2> m_edges;
    QLX::Sprite m_background;
    QLX::Vec3 m_position;
    QLX::Vec2 m_size;
    float m_contentHeight = 0;
    float m_opacity = 0;
    bool m_enabled = false;
};

/// How far above the screen's bottom the buttons under a panel stand, clear of an ad banner.
float GetPanelButtonMargin();
