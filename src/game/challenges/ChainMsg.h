#pragma once

#include <cstdint>

#include "framework/core/Array.h"
#include "framework/text/TextBox.h"
#include "shell/effects/Box9.h"
#include "shell/effects/Effect.h"

/// A challenge during a round: its tricks in one line, joined by plus signs, with those that have
/// been landed in yellow. It is active while any of it shows.
class ChainMsg : public Effect {
public:
    /// Also the colour of a trick's name as it is announced.
    static constexpr uint32_t kLandedColor = 0xFFFFF335;

    struct Link {
        enum class State { Ahead, Current, Landed, Broken, Completed };

        bool IsOpen() const { return state <= State::Landed; }
        void Enter(State next, float startScale);
        void SetColor(uint32_t color);

        QLX::TextBox plus;  ///< Stands before every link but the first.
        QLX::TextBox name;
        QLX::CString<wchar_t> text;
        float fade = 0;
        float scale = 1;
        State state = State::Ahead;
        float clock = 0;
        float plusWidth = 0;
        float nameWidth = 0;  ///< With the widest counter.
        int value = 0;
        int count = 0;  ///< From 2 up, the name is followed by "value/count".
    };

    void Initialize(QLX::VertexBuffer* vb);
    /// Removes the links.
    void Reset();
    void AddLink(const wchar_t* text, int count);

    /// Shows the line with link `index` as the latest one landed, `value` times so far.
    void ActivateLink(int index, int value);
    /// Each of these ends a line that is showing.
    void Complete();
    void Kill();

    /// The centre of the line.
    void SetPos(const QLX::Vec3& pos) { m_pos = pos; }
    const QLX::Array<Link>& GetLinks() const { return m_links; }

    void Simulate(float dt) override;
    void Frame() override {}
    void Render(QLX::Renderer& renderer) override;

private:
    void ShowCounter(Link& link, int value);
    float GetFullWidth() const;
    void RenderName(Link& link, const QLX::Vec3& center, float shrink, QLX::Renderer& renderer);
    void RenderStrike(float lineWidth, QLX::Renderer& renderer);

    QLX::VertexBuffer* m_vb = nullptr;
    QLX::Array<Link> m_links;
    Box9 m_strike;
    QLX::CString<wchar_t> m_scratch;
    QLX::Vec3 m_pos;
};
