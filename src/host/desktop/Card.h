#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/core/Vector.h"
#include "platform/engine/Events.h"

class Painter;

/// A panel of the host's over the whole game, where a phone would show another application's
/// screen. While it is open it takes every touch; its back button closes it.
class Card {
public:
    struct Row {
        std::string label;
        std::string value;
    };

    /// Top to bottom. All but the title may be left out.
    struct Content {
        std::string title;
        const char* picture = nullptr;
        std::string message;
        std::vector<Row> rows;
    };

    static constexpr const char* kButtonPicture = "back_button";
    /// In world units.
    static constexpr QLX::Vec3 kButtonCenter{0, 316, 0};

    void Show(Content content) { m_content = std::move(content); }
    void Close() { m_content.reset(); }
    bool IsOpen() const { return m_content.has_value(); }

    /// To be installed ahead of the game's. The card must outlive it.
    engine::TouchListener MakeTouchListener();
    void Draw(Painter& painter) const;

private:
    std::optional<Content> m_content;
};
