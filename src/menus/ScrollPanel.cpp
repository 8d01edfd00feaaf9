/*
 * Shows content that may be taller than its window and lets a finger drag it. Input moves an
 * elastic scroll, Simulate turns the enabled state into an opacity and hands the scroll offset to
 * the bar, and a derived class draws its content between BeginContent and EndContent. Masks above
 * and below the window cut that content off by depth. InitializePanel has to run first, because
 * the other methods work from the bounds it stores.
 */
#include "menus/ScrollPanel.h"

#include <algorithm>

#include "framework/graphics/Renderer.h"
#include "shell/input/InputDevicePool.h"
#include "shell/input/TouchDevice.h"
#include "shell/scene/Drawables.h"

using namespace QLX;

namespace {

enum FrameKind { kEdgeFrame, kBackgroundFrame, kFrameCount };

constexpr float kFadeSeconds = 0.2f;
constexpr float kScrollBarWidth = 12;
/// How far an edge reaches out of the window.
constexpr float kEdgeOverhang = 4.5f;

// The masks are unseen. They stand in front of the content and hide it by their depth, so they
// are made smaller by as much as their nearness enlarges them.
constexpr float kMaskZ = -10;
constexpr float kMaskScale = (kFocalLength + kMaskZ) / kFocalLength;
constexpr float kMaskHeight = 129;
constexpr float kMaskOverhang = 8;
constexpr uint32_t kMaskColor = 0xFFFF0000;

constexpr float kButtonMargin = 16;
constexpr float kBannerGap = 6;

}  // namespace

float GetPanelButtonMargin() {
    // The banner decides once g_adOffset.y is below -10: at -50 the margin is 6 + 50 = 56, at 0 it
    // stays 16.
    return std::max(kButtonMargin, kBannerGap - g_adOffset.y);
}

void ScrollPanel::InitializePanel(VertexBuffer* vb, const Vec3& position, float width,
                                  float height) {
    m_vb = vb;
    m_position = position;
    m_size = {width, height};
    // Both set-ups place their sprites from m_position and m_size, so these are stored first.
    SetUpMasks();
    SetUpFrame();
    m_scrollBar.Initialize(vb);
    m_scrollBar.SetBounds(position.x + width - kScrollBarWidth, position.y, kScrollBarWidth,
                          height);

    m_scroll = {};
    m_contentHeight = 0;
    m_opacity = 0;
    Enable(false);
}

void ScrollPanel::SetUpMasks() {
    const auto place = [this](Sprite& mask, float top) {
        mask.SetColor(kMaskColor);
        mask.SetOpacity(0);
        mask.SetSize(Vec2{m_size.x + 2 * kMaskOverhang, kMaskHeight} * kMaskScale);
        mask.SetPos({(m_position.x - kMaskOverhang) * kMaskScale, top * kMaskScale, kMaskZ});
    };
    auto& [above, below] = m_masks;
    SetUpSprite(above, m_vb, "bg_loading", kTopLeft);
    // Ends exactly at the window's top. A mask covers 129 units, so an item that reaches further
    // out of the window would show again beyond it.
    place(above, m_position.y - kMaskHeight);
    SetUpSprite(below, m_vb, AnimationData(), kTopLeft, SHADER_DIFFUSE);
    place(below, m_position.y + m_size.y);
}

void ScrollPanel::SetUpFrame() {
    AnimationData picture = GetAnimResource("friend_list_frame_shadow");
    picture.InitFrames(kFrameCount, kFrameCount, 1);
    SetUpSprite(m_background, m_vb, picture, kTopLeft);
    m_background.SetFrame(kBackgroundFrame);
    m_background.SetSize(m_size);
    m_background.SetPos(m_position);

    // An origin is a fraction of the sprite's size: a picture 45 high gives 0.1, so a tenth of the
    // edge lies outside the window. The test avoids a division by zero.
    const float overhang = picture.height > 0 ? kEdgeOverhang / picture.height : 0;
    auto& [top, bottom] = m_edges;
    SetUpSprite(top, m_vb, picture, {0, overhang});
    top.SetPos(m_position);
    SetUpSprite(bottom, m_vb, picture, {0, 1 - overhang});
    bottom.SetPos(m_position + kAxisY * m_size.y);
    bottom.SetFlipY(true);
    for (Sprite& edge : m_edges) {
        edge.SetFrame(kEdgeFrame);
        edge.SetSize({m_size.x, picture.GetSize().y});
    }
}

void ScrollPanel::Enable(bool on) {
    m_enabled = on;
    SetFlags(on ? UI_DEFAULT : UI_DEFAULT & ~UI_INPUT);
    if (!on) m_scroll.EndDrag();  // the release will not reach it any more
}

// Touching counts as inside: with a window from 100 to 500, a stretch from 60 of height 40 is
// still in view. A height of 0 tests a single point.
bool ScrollPanel::IsInView(float top, float height) const {
    return top + height >= m_position.y && top <= m_position.y + m_size.y;
}

bool ScrollPanel::ProcessMessage(const InputMessage& message) {
    const auto* touch = FindInputDevice<TouchDevice>();
    if (!m_enabled || !touch) return false;

    const float y = message.GetWorldPos().y;
    if (IsDragging()) {
        m_scroll.DragTo(y);
    } else if (touch->IsNewPress() && IsInView(y, 0) && m_contentHeight > m_size.y) {
        m_scroll.StartDrag(y);
    }
    // Comes after DragTo, so the last movement still counts, and the message that ends a drag
    // returns false.
    if (!touch->IsDown()) m_scroll.EndDrag();
    return IsDragging();
}

void ScrollPanel::Simulate(float dt) {
    m_opacity = GetClamped(m_opacity + (m_enabled ? dt : -dt) / kFadeSeconds, 1);
    m_scroll.Simulate(dt, m_contentHeight, m_size.y);
    m_scrollBar.SetRange(m_position.y, m_position.y + m_contentHeight);
    // The offset is negative further on, so subtracting it moves the bar down: a window at 100
    // with offset -40 gives 140.
    m_scrollBar.SetScrollPos(m_position.y - GetScrollOffset());
    m_scrollBar.Simulate(dt);
}

void ScrollPanel::BeginContent(Renderer& renderer, float backgroundOpacity) {
    m_background.SetOpacity(backgroundOpacity);
    m_background.Render(renderer);
    renderer.SetDepthTest(DEPTHTEST_READWRITE);
    // The masks must write their depth before any content is drawn. The background comes before
    // the depth test is on, so they do not affect it.
    for (Sprite& mask : m_masks) mask.Render(renderer);
}

void ScrollPanel::EndContent(Renderer& renderer) {
    // The edges reach out of the window to where the masks are, so RenderFrame belongs after this
    // call.
    renderer.SetDepthTest(DEPTHTEST_NONE);
}

void ScrollPanel::RenderFrame(Renderer& renderer, float opacity) {
    m_scrollBar.SetOpacity(opacity);
    m_scrollBar.Render(renderer);
    for (Sprite& edge : m_edges) {
        edge.SetOpacity(opacity);
        edge.Render(renderer);
    }
}
