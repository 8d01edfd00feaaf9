#include <algorithm>
#include <cstdint>
#include <optional>

#include "game/scenery/Skins.h"
#include "menus/LocationCard.h"
#include "menus/MenuStage.h"

using namespace QLX;

namespace {

// Where the plate's art puts its cells, in units left of the picture's top-right corner.
constexpr float kPlateLeftEnd = 290;
constexpr float kDividerLeft = 151;
constexpr float kDividerRight = 147;
constexpr float kCashRight = 8;

/// Where two frames differ, in world units across.
struct Columns {
    float left = 0;
    float right = 0;
};

class LocationCardTest : public MenuStage {
protected:
    LocationCardTest() { LoadSkin(); }

    /// The plate's texts alone, on black.
    engine::Image DrawTexts(int score, int cash) {
        Save().EditStatData([score](StatData& stats) { stats.lastScore = score; });
        Save().EditUserData([cash](UserData& user) { user.cash = cash; });
        m_card.Initialize(Vertices());
        m_canvas.Draw([this](Renderer& renderer) { m_card.RenderTexts(renderer); });
        return m_canvas.Frame();
    }

    /// Relative to the picture's top-right corner; none when the frames are the same.
    std::optional<Columns> FindChange(const engine::Image& a, const engine::Image& b) const {
        std::optional<Columns> found;
        for (int y = 0; y < a.size.height; ++y) {
            for (int x = 0; x < a.size.width; ++x) {
                if (ColorsMatch(Color(a, x, y), Color(b, x, y), 0)) continue;
                const float left =
                    x / kPixelsPerUnit - kWidth / 2.0f / kPixelsPerUnit - m_card.GetTopRight().x;
                const float right = left + 1 / kPixelsPerUnit;
                found = found ? Columns{std::min(found->left, left), std::max(found->right, right)}
                              : Columns{left, right};
            }
        }
        return found;
    }

    static uint32_t Color(const engine::Image& image, int x, int y) {
        const uint8_t* pixel = image.At(x, y);
        return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
    }

    LocationCard m_card;
};

TEST_F(LocationCardTest, EveryCashAndScoreStaysInItsCell) {
    // Against a 0, whose place they share, they end in another digit.
    const engine::Image nothing = DrawTexts(0, 0);
    for (const int value : {100001, 1000001, INT32_MAX}) {
        const std::optional<Columns> cash = FindChange(nothing, DrawTexts(0, value));
        ASSERT_TRUE(cash) << value;
        EXPECT_GE(cash->left, -kDividerRight) << "the cash " << value << " reaches the divider";
        EXPECT_NEAR(cash->right, -kCashRight, 4) << "the cash " << value << " is right-aligned";

        const std::optional<Columns> score = FindChange(nothing, DrawTexts(value, 0));
        ASSERT_TRUE(score) << value;
        EXPECT_GE(score->left, -kPlateLeftEnd) << "the score " << value << " leaves the plate";
        EXPECT_LE(score->right, -kDividerLeft) << "the score " << value << " reaches the divider";
    }
}

}  // namespace
