#pragma once

#include "framework/graphics/Sprite.h"
#include "framework/text/TextBox.h"

/// The main menu's picture of the chosen location, with the chosen hero stuck on it and a plate
/// that shows the last score and the cash.
class LocationCard {
public:
    /// The middle of the picture's bottom edge.
    static constexpr QLX::Vec3 kPos{0, -70, 0};

    void Initialize(QLX::VertexBuffer* vb);
    QLX::Vec3 GetTopRight() const;

    // Two layers, because the logo goes between them.
    void RenderPictures(QLX::Renderer& renderer);
    void RenderTexts(QLX::Renderer& renderer);

private:
    QLX::Sprite m_picture;
    QLX::Sprite m_plate;
    QLX::Sprite m_hero;
    QLX::TextBox m_scoreHeader;
    QLX::TextBox m_score;
    QLX::TextBox m_cashHeader;
    QLX::TextBox m_cash;
    QLX::CString<wchar_t> m_number;  ///< Kept so that drawing allocates nothing.
};
