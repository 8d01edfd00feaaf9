#pragma once

#include "framework/core/Array.h"
#include "framework/graphics/Sprite.h"
#include "framework/text/TextBox.h"
#include "shell/effects/Box9.h"
#include "shell/ui/UIElement.h"

/// The list of one location's challenges, in which the completed ones are struck through. Showing
/// a completed challenge marks it rewarded, so its line is seen growing only once.
class ChallengeMenu : public UIElement {
public:
    static constexpr float kWidth = 532;
    /// From one bar to the next. The header stands one row above the first bar.
    static constexpr float kRowHeight = 38;

    struct Bar {
        QLX::Sprite sprite;
        Box9 strikeLine;
        QLX::TextBox text;
        QLX::Vec3 offset;  ///< From the list's top-left corner.
        bool struck = false;
        float strikeProgress = 0;  ///< From 0 to 1.
        float textWidth = 0;       ///< As drawn, after shrinking to fit.
    };

    void Initialize(QLX::VertexBuffer* vb);
    /// Joins `parent`, unless the location has no challenges. `headerFrame` picks the second frame
    /// of the header's picture.
    void Open(UIElement* parent, int location, bool headerFrame);
    /// Shows the furthest location that the player has earned.
    void Open(UIElement* parent) override;
    void Close() { RemoveFromParent(); }
    void AddBar();

    /// The list is centred between the two points, with its first bar's top edge at their y.
    void SetArea(const QLX::Vec3& left, const QLX::Vec3& right);
    /// `Open` sets it back to 1.
    void SetFade(float fade) { m_fade = fade; }
    /// `Initialize` switches it back on.
    void SetMarkRewarded(bool mark) { m_markRewarded = mark; }

    int GetLocation() const { return m_location; }
    const QLX::Array<Bar>& GetBars() const { return m_bars; }

    void Simulate(float dt) override;
    void Frame() override;
    void Render(QLX::Renderer& renderer) override;

private:
    void UpdateStrike(int challenge);
    void RenderStrike(Bar& bar, const QLX::Vec3& origin, QLX::Renderer& renderer) const;

    QLX::VertexBuffer* m_vb = nullptr;
    QLX::Array<Bar> m_bars;
    QLX::Sprite m_header;
    QLX::Vec3 m_left;
    QLX::Vec3 m_right;
    float m_fade = 1;
    int m_location = 0;
    bool m_markRewarded = true;
};
