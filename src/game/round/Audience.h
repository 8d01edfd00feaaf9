#pragma once

#include <array>

#include "framework/core/Array.h"
#include "framework/core/CString.h"
#include "game/effects/Crowd.h"
#include "game/skater/Scoring.h"
#include "shell/effects/EffectList.h"
#include "shell/effects/Speech.h"

struct RoundData;

/// The two stands. More people come with every landing, and those behind the ramp have their say.
/// The owner steps and draws the three parts, since other things go between them.
class Audience {
public:
    void Initialize(QLX::VertexBuffer* vb);

    /// Seats the first few, if nobody has come yet.
    void Gather();
    /// `round` includes the landing, which ended an air of so many `turns`.
    void Cheer(Rating rating, int turns, const RoundData& round);
    void Groan();

    Crowd& GetFrontStand() { return m_front; }
    Crowd& GetBackStand() { return m_back; }
    EffectList<Speech>& GetBubbles() { return m_bubbles; }

private:
    using Phrases = QLX::Array<QLX::CString<wchar_t>>;
    enum class Side { Left, Right };

    /// For any landing, then for those after two, three and four turns.
    static constexpr int kCheerLists = 4;

    int GetHeadCount() const { return m_front.GetCount() + m_back.GetCount(); }
    void Grow(Rating rating, const RoundData& round);
    void Praise(int turns, const RoundData& round);
    template <typename IsSeatedWell>
    bool Say(const QLX::CString<wchar_t>& phrase, Side side, float seconds, float delay,
             IsSeatedWell isSeatedWell);

    Crowd m_front;
    Crowd m_back;
    EffectList<Speech> m_bubbles;
    std::array<Phrases, kCheerLists> m_cheers;
    Phrases m_bummers;
    QLX::Array<int> m_bummerOrder;
};
