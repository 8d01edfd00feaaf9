/*
 * Checks a button's clicks, sound and looks. A press inside gives it the focus, and the release
 * makes a click only if it lies inside too; TakeRelease then reports that click once. After a
 * change of state, Play has to run before the picture shows it.
 */
#include <vector>

#include "platform/audio/SoundEngine.h"
#include "services/sound/SoundIds.h"
#include "shell/scene/Drawables.h"
#include "shell/ui/Button.h"
#include "support/Stage.h"

namespace {

constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kGreen = 0x00FF00;

/// A button of 100 x 60 around (50, 30): red at rest and green while held.
class Buttons : public Stage {
protected:
    Buttons() {
        QLX::AnimationData picture;
        picture.Initialize(m_canvas.MakeTexture(2, 1, {0xFF000000 | kRed, 0xFF000000 | kGreen}), 0,
                           0, 1, 1, 2, 2, 1);
        picture.width = 100;
        picture.height = 60;
        m_button.Initialize(Vertices(), picture, {}, ButtonType::Share);
        m_button.SetDownFrame(1);
        m_root.AddChild(&m_button);
    }

    bool Shows(uint32_t color, float x, float y) { return ColorsMatch(ColorAt(x, y), color, 8); }

    Button m_button;
};

TEST_F(Buttons, ReportAClickOnceTheFingerLiftsInside) {
    Press(10, 10);
    EXPECT_EQ(m_button.GetButtonPressed(), ButtonType::Share);
    EXPECT_FALSE(m_button.TakeRelease());
    Release(98, 58);
    EXPECT_EQ(m_button.GetButtonReleased(), ButtonType::Share);
    EXPECT_TRUE(m_button.TakeRelease());
    EXPECT_FALSE(m_button.TakeRelease());
}

TEST_F(Buttons, IgnoreAClickThatStartsOrEndsOutside) {
    Press(10, 10);
    // The button spans x from 0 up to but not including 100.
    Release(100, 10);
    EXPECT_FALSE(m_button.TakeRelease());
    Press(-2, 10);
    Release(10, 10);
    EXPECT_FALSE(m_button.TakeRelease());
}

TEST_F(Buttons, SharePressesButKeepMovesToThemselves) {
    Button twin = m_button;
    m_root.AddChild(&twin);
    EXPECT_FALSE(m_root.ProcessMessageRecursive({MSG_MOVE}));
    Press(10, 10);
    // Neither button consumes the press, so it reaches both. Once they hold the focus, a move is
    // consumed.
    EXPECT_TRUE(m_button.HasFocus() && twin.HasFocus());
    EXPECT_TRUE(m_root.ProcessMessageRecursive({MSG_MOVE}));
}

TEST_F(Buttons, TakeHitsWhereSetPosPutThem) {
    m_button.SetPos({0, 0, 0}, kBottomRight);
    Tap(10, 10);
    EXPECT_FALSE(m_button.TakeRelease());
    // The bottom right corner now lies at the origin, so the button spans -100 to 0 and -60 to 0,
    // and its top left corner counts as inside.
    Tap(-100, -60);
    EXPECT_TRUE(m_button.TakeRelease());
}

TEST_F(Buttons, ClickAloudUnlessSilenced) {
    std::vector<SoundEvent> posted;
    audio::SetEventObserver([&](audio::EventId id) { posted.push_back(SoundEvent{id}); });
    Tap(10, 10);
    Tap(-10, -10);
    m_button.EnableSound(false);
    Tap(10, 10);
    // The observer refers to a local vector, so it must be gone before the test ends.
    audio::SetEventObserver(nullptr);
    EXPECT_EQ(posted, std::vector{SoundEvent::Button});
}

TEST_F(Buttons, SinkAndChangeFrameWhileHeld) {
    Play(1);
    EXPECT_TRUE(Shows(kRed, 50, 4));
    EXPECT_TRUE(Shows(0, 50, 68));
    Press(10, 10);
    Play(1);
    // At rest the button ends at y = 60. Held, it has sunk far enough to bare 4 and to cover 68.
    EXPECT_TRUE(Shows(0, 50, 4));
    EXPECT_TRUE(Shows(kGreen, 50, 68));
}

TEST_F(Buttons, CarryTheirLabelAlongTheirMotion) {
    AddFont(L"label");
    m_button.SetText(QLX::FindResource<QLX::Font>("label"), L"A");
    Motion slide;
    slide.SetPos({0, 200, 0}, {}, Parametric(), 1, 0);
    m_button.SetMotion(slide);
    Play(40);
    // Forty steps are half of the slide's one second, so the button is 100 lower and centred on
    // 130.
    EXPECT_EQ(ColorAt(50, 130), 0xFFFFFFu);
    EXPECT_TRUE(Shows(kRed, 50, 104));
    EXPECT_TRUE(Shows(0, 50, 30));
}

}  // namespace
