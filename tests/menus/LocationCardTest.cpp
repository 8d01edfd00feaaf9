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
/// Narrower than the least digit, and than a group of three at the least scale.
constexpr float kLastDigitWidth = 8;
/// A channel below this belongs to the glyphs' dark rim, or to the black.
constexpr uint8_t kWhite = 160;

/// Where two frames differ, in world units across.
struct Columns {
    float left = 0;
    float right = 0;
};

class LocationCardTest : public MenuStage {
protected:
    LocationCardTest() {
        LoadSkin();
        m_card.Initialize(Vertices());
    }

    /// The plate's texts alone, on black.
    engine::Image DrawTexts(int score, int cash) {
        Save().EditStatData([score](StatData& stats) { stats.lastScore = score; });
        Save().EditUserData([cash](UserData& user) { user.cash = cash; });
        m_card.Initialize(Vertices());
        Transform zoom;
        zoom.Scale({m_zoom, m_zoom, 1});
        zoom.SetTranslation(-m_zoom * m_centre);
        m_canvas.GetRenderer().SetTransform(TRANSFORM_VIEW, zoom * g_viewT);
        m_canvas.Draw([this](Renderer& renderer) { m_card.RenderTexts(renderer); });
        return m_canvas.Frame();
    }

    /// From now on, draws `zoom` times as large about a point given from the picture's top-right
    /// corner.
    void Zoom(float zoom, const Vec3& centre) {
        m_zoom = zoom;
        m_centre = m_card.GetTopRight() + centre;
    }

    /// Relative to the picture's top-right corner; none when the frames are the same.
    std::optional<Columns> FindChange(const engine::Image& a, const engine::Image& b) const {
        std::optional<Columns> found;
        for (int y = 0; y < a.size.height; ++y) {
            for (int x = 0; x < a.size.width; ++x) {
                if (ColorsMatch(Color(a, x, y), Color(b, x, y), 0)) continue;
                const float left = ToCardX(x);
                const float right = ToCardX(x + 1);
                found = found ? Columns{std::min(found->left, left), std::max(found->right, right)}
                              : Columns{left, right};
            }
        }
        return found;
    }

    /// Below the picture's top, the bottom of the white in the last digit of the value that ends
    /// at `right`: the digits' fill sits on the baseline, and no comma reaches there.
    float FindBaseline(const engine::Image& image, float right) const {
        std::optional<float> bottom;
        for (int y = 0; y < image.size.height; ++y) {
            for (int x = 0; x < image.size.width; ++x) {
                if (ToCardX(x) < right - kLastDigitWidth || ToCardX(x + 1) > right) continue;
                const uint8_t* pixel = image.At(x, y);
                if (std::min({pixel[0], pixel[1], pixel[2]}) >= kWhite) bottom = ToCardY(y + 1);
            }
        }
        EXPECT_TRUE(bottom) << "no white left of " << right;
        return bottom.value_or(0);
    }

    /// The canvas's pixel edges, in units from the picture's top-right corner.
    float ToCardX(int x) const {
        return (x - kWidth / 2.0f) / GetPixelsPerUnit() + m_centre.x - m_card.GetTopRight().x;
    }
    float ToCardY(int y) const {
        return (y - kHeight / 2.0f) / GetPixelsPerUnit() + m_centre.y - m_card.GetTopRight().y;
    }
    float GetPixelsPerUnit() const { return kPixelsPerUnit * m_zoom; }

    static uint32_t Color(const engine::Image& image, int x, int y) {
        const uint8_t* pixel = image.At(x, y);
        return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
    }

    LocationCard m_card;
    float m_zoom = 1;
    /// The point of the world in the canvas's middle.
    Vec3 m_centre;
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

TEST_F(LocationCardTest, AValueDrawnSmallerKeepsTheBaselineAndTheScoresMargin) {
    // As the game draws it at 576 x 1024, from the score's last digits to the cash's end.
    Zoom(2, {-120, 30, 0});
    constexpr int kScore = 48765;
    const engine::Image nothing = DrawTexts(0, 0);
    const std::optional<Columns> scoreColumns = FindChange(nothing, DrawTexts(kScore, 0));
    ASSERT_TRUE(scoreColumns);
    const float scoreRight = scoreColumns->right;

    struct Values {
        int score = 0;
        int cash = 0;
    };
    for (const auto [score, cash] :
         {Values{kScore, 0}, {kScore, 1000000}, {kScore, INT32_MAX}, {INT32_MAX, 100000}}) {
        const engine::Image both = DrawTexts(score, cash);
        EXPECT_NEAR(FindBaseline(both, -kCashRight), FindBaseline(both, scoreRight),
                    1 / GetPixelsPerUnit())
            << "the cash " << cash << " and the score " << score << " have two baselines";
    }
    for (const int cash : {1000000, INT32_MAX}) {
        const std::optional<Columns> cashAlone = FindChange(nothing, DrawTexts(0, cash));
        ASSERT_TRUE(cashAlone) << cash;
        EXPECT_NEAR(cashAlone->left + kDividerRight, -kDividerLeft - scoreRight,
                    1 / GetPixelsPerUnit())
            << "the cash " << cash << " keeps another margin from the divider than the score";
    }
}

}  // namespace
