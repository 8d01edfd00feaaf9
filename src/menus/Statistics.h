#pragma once

#include "framework/text/TextBox.h"
#include "menus/ScrollPanel.h"

/// The player's best values, as a tab of the high-scores panel.
class Statistics : public ScrollPanel {
public:
    /// A text, or else a picture.
    struct Element {
        QLX::Sprite sprite;
        QLX::TextBox text;
        bool isText = false;
        QLX::Vec3 position;  ///< From the top-left corner of the content.
        int width = 0;
        int height = 0;
        bool visible = false;

        QLX::RenderNode& GetDrawable();
    };

    /// Lists the values as they are now. `position` is the top-left corner.
    void Initialize(QLX::VertexBuffer* vb, const QLX::Vec3& position, float width, float height);

    static void InitElement(const QLX::Font* font, unsigned format, const QLX::TRect<int>& bounds,
                            const QLX::CString<wchar_t>& text, const QLX::Vec3& position,
                            Element& element);
    static void InitElement(const QLX::AnimationData& picture, const QLX::Vec3& position,
                            Element& element);
    const QLX::Array<Element>& GetElements() const { return m_elements; }

    bool HasFocus() const { return IsDragging(); }
    /// It never has work of its own under way.
    static bool IsActive() { return false; }

    void Frame() override;
    void Render(QLX::Renderer& renderer) override;

private:
    /// Returns the text's height.
    int AddText(const char* font, const QLX::CString<wchar_t>& text, const QLX::Vec3& position);

    QLX::Array<Element> m_elements;
};
