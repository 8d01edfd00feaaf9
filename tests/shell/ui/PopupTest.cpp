/*
 * Checks the popup from opening to answer. Showing it puts it over a root element and gives it the
 * input focus; a button then turns the page or closes it, and closing hands the focus back. The
 * answer can still be read after that. Each picture has its own colour, so a colour read from the
 * screen tells which part lies there.
 */
#include <functional>

#include "shell/ui/Popup.h"
#include "support/Stage.h"

namespace {

/// Where the centres of buttons lie in a popup of the default size.
constexpr float kRowY = 105;
constexpr float kLeftOfTwo = -104;
constexpr float kRightOfTwo = 104;
constexpr int kStepsToSettle = 100;

struct Listener : UIElement {
    bool ProcessMessage(const InputMessage& /*message*/) override {
        onAnswer();
        return true;
    }
    std::function<void()> onAnswer;
};

class Popups : public Stage {
protected:
    Popups() {
        AddPicture(L"popup_texture", 256, 256, 0xFF0000FF);
        AddPicture(L"no_button", 80, 60, 0xFFFF0000);
        AddPicture(L"yes_button", 80, 60, 0xFF00FF00);
        AddPicture(L"ok_button", 80, 60, 0xFFFFFF00);
        AddFont(L"white_text_38");
        AddFont(L"white_text_74");
        m_popup.Initialize(Vertices());
    }

    void Ask(UIElement* listener = nullptr) {
        m_popup.Show(m_root, L"?", {ButtonType::No, ButtonType::Yes}, listener);
    }

    Popup m_popup;
};

TEST_F(Popups, PopUpOverADimmedScreen) {
    Ask();
    Play(0);
    const uint32_t dimmed = ColorAt(-280, -500);
    EXPECT_TRUE(ColorsMatch(dimmed, 0x170E01));
    // The frame will cover this point later, so at first only the dimming is visible.
    EXPECT_EQ(ColorAt(-200, 0), dimmed);

    Play(kStepsToSettle);
    EXPECT_EQ(ColorAt(-270, -150), 0x0000FFu) << "the frame's margin";
    EXPECT_EQ(ColorAt(4, -49), 0xFFFFFFu) << "the text";
    EXPECT_EQ(ColorAt(kLeftOfTwo, kRowY), 0xFF0000u);
    EXPECT_EQ(ColorAt(kRightOfTwo, kRowY), 0x00FF00u);
    EXPECT_EQ(ColorAt(282, 504), dimmed);
    EXPECT_EQ(m_canvas.GetRenderer().GetTransform(QLX::TRANSFORM_VIEW), g_viewT);
}

TEST_F(Popups, CloseOnAButtonAndGiveTheFocusBack) {
    UIElement screen;
    m_root.AddChild(&screen);
    screen.SetInputFocus(&screen);
    Ask();
    Play(1);
    EXPECT_EQ(m_root.GetInputFocus(), &m_popup);

    // The buttons react one step after opening, long before the popup has settled.
    Tap(kRightOfTwo, kRowY);
    EXPECT_FALSE(m_popup.IsOpen());
    EXPECT_EQ(m_popup.GetButtonPressed(), ButtonType::Yes);
    EXPECT_EQ(m_root.GetInputFocus(), &screen);
    m_popup.ResetInput();
    EXPECT_EQ(m_popup.GetButtonPressed(), ButtonType::None);
}

TEST_F(Popups, CloseUnansweredOnALateTapOutside) {
    Listener listener;
    listener.onAnswer = [] { FAIL(); };
    Ask(&listener);
    Play(20);
    // Twenty steps after opening, a tap outside is still ignored; after thirty it closes the
    // popup. The tap inside at (0, 0) does not close it, and the check that follows covers both.
    Tap(0, 400);
    Play(10);
    Tap(0, 0);
    EXPECT_TRUE(m_popup.IsOpen());
    Tap(0, 400);
    EXPECT_FALSE(m_popup.IsOpen());
    EXPECT_EQ(m_popup.GetButtonPressed(), ButtonType::None);
}

TEST_F(Popups, LetTheListenerAskAgain) {
    Listener listener;
    listener.onAnswer = [&] {
        EXPECT_EQ(m_popup.GetButtonPressed(), ButtonType::No);
        // This opens the popup again from within its own closing. The focus must have been handed
        // back by then, or the popup would remember itself as the former focus and the last check
        // would fail.
        m_popup.Show(m_root, L"!", {ButtonType::Ok});
    };
    Ask(&listener);
    Tap(kLeftOfTwo, kRowY);
    EXPECT_TRUE(m_popup.IsOpen());
    Tap(0, kRowY);
    EXPECT_EQ(m_popup.GetButtonPressed(), ButtonType::Ok);
    EXPECT_EQ(m_root.GetInputFocus(), nullptr);
}

TEST_F(Popups, TurnThroughMorePagesThanTheyMadeRoomFor) {
    constexpr int kPages = 9;
    for (int i = 0; i < kPages; ++i) {
        m_popup.AddPage(L"Title", L"Text", {ButtonType::No, ButtonType::Ok, ButtonType::Yes});
    }
    m_popup.Open(&m_root);
    for (int page = 0; page < kPages; ++page) {
        // Where the buttons of pages that have not been placed yet lie.
        Tap(10, 10);
        Play(kStepsToSettle);
        // Before the last page a tap outside must not close the popup. On the last page it would,
        // so it is left out there.
        if (page < kPages - 1) Tap(0, 400);
        ASSERT_TRUE(m_popup.IsOpen());
        ASSERT_EQ(m_popup.GetPageIndex(), page);
        Tap(139, kRowY);
        EXPECT_EQ(m_popup.GetButtonPressed(), ButtonType::Yes);
    }
    EXPECT_FALSE(m_popup.IsOpen());
}

TEST_F(Popups, ShowALaterPageAsItWasLeftWhenOpenedAgain) {
    m_popup.AddPage(L"First", {ButtonType::No});
    m_popup.AddPage(L"Last", {ButtonType::Yes});
    for (const bool again : {false, true}) {
        m_popup.Open(&m_root);
        Play(kStepsToSettle);
        Tap(0, kRowY);
        // Stops on the very step that changes the page, because the check below reads the first
        // picture of the new one.
        for (int step = 0; step < kStepsToSettle && m_popup.GetPageIndex() == 0; ++step) Play(1);
        ASSERT_EQ(m_popup.GetPageIndex(), 1);
        // The first time the last page fades in from nothing; then it is as the last close left it.
        EXPECT_EQ(ColorAt(0, kRowY) == 0x00FF00u, again);
        Play(kStepsToSettle);
        Tap(0, kRowY);
        ASSERT_FALSE(m_popup.IsOpen());
    }
}

TEST_F(Popups, WelcomeWithAPictureInATallerBox) {
    AddPicture(L"welcome_text", 200, 100, 0xFFFF00FF);
    m_popup.InitWelcome();
    m_popup.Open(&m_root);
    Play(kStepsToSettle);
    EXPECT_EQ(ColorAt(14, -160), 0xFF00FFu);
    EXPECT_EQ(ColorAt(0, 184), 0x0000FFu);
    Tap(0, 166);
    EXPECT_TRUE(m_popup.IsOpen());
    // The box still shows at 184, so this tap lies inside it and only a button can have closed the
    // popup. Its area begins between 166 and 174.
    Tap(0, 174);
    EXPECT_FALSE(m_popup.IsOpen());
}

}  // namespace
