#pragma once

#include "framework/graphics/Sprite.h"
#include "framework/text/TextBox.h"
#include "game/effects/TutorialHand.h"

/// What is written and signed around the rider: the rating of a tap, the mark that tells a
/// beginner when to tap, and the tutorials' hand with its hint.
class RiderPrompts {
public:
    void Initialize(QLX::VertexBuffer* vb);
    /// Replaces the hint to tap by that of a trick tutorial, counted from 0.
    void SetTrickHint(int tutorial);
    void Simulate(float dt);

    /// Flashes the text of that id for a moment.
    void ShowRating(const wchar_t* textId);
    void HideRating();
    /// Puts the rating above the rider, towards the middle of the screen.
    void PlaceRating(const QLX::Vec3& rider);

    void RenderExclaim(QLX::Renderer& renderer, const QLX::Transform& rider);
    void RenderRating(QLX::Renderer& renderer);
    void RenderHint(QLX::Renderer& renderer);

private:
    void SetHint(const char* font, const wchar_t* textId);

    QLX::VertexBuffer* m_vb = nullptr;
    QLX::Sprite m_exclaim;
    QLX::TextBox m_rating;
    TutorialHand m_hand;
    QLX::TextBox m_hint;
    float m_ratingAge = 0;
    float m_hintClock = 0;
};
