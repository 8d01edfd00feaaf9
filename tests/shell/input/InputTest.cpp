/*
 * Checks the way from touches and keys to the messages that an element hears. Callbacks change the
 * state of the devices, and only a real change of the first finger or of a key makes a message.
 * The listener consumes nothing and writes down type, index and position.
 */
#include <tuple>
#include <vector>

#include "shell/input/InputDevicePool.h"
#include "shell/input/MouseDevice.h"
#include "support/Stage.h"

namespace {

using Heard = std::vector<std::tuple<InputMessageType, int, int, int>>;

struct Listener : UIElement {
    bool ProcessMessage(const InputMessage& message) override {
        heard.emplace_back(message.type, message.index, message.x, message.y);
        return false;
    }
    Heard heard;
};

class Input : public Stage {
protected:
    Input() { m_root.AddChild(&m_listener); }
    Listener m_listener;
};

TEST_F(Input, MakesOneMessageOfEachChangeOfTheFirstFinger) {
    EXPECT_TRUE(m_touches.began({0, {10.9f, 20.9f}}));
    // Positions are cut to whole units, so (10.1, 20.1) is where the finger already was and makes
    // no message.
    m_touches.moved({0, {10.1f, 20.1f}});
    m_touches.moved({0, {30, 40}});
    m_touches.ended({0, {50, 60}});
    EXPECT_EQ(m_listener.heard,
              (Heard{{MSG_PRESS, 0, 10, 20}, {MSG_MOVE, 0, 30, 40}, {MSG_RELEASE, 0, 50, 60}}));
}

TEST_F(Input, ReleasesACancelledTouchWhereItLastWas) {
    m_touches.began({0, {10, 20}});
    m_touches.cancelled({0, {99, 99}});
    EXPECT_EQ(m_listener.heard, (Heard{{MSG_PRESS, 0, 10, 20}, {MSG_RELEASE, 0, 10, 20}}));
}

TEST_F(Input, KeepsOtherFingersOutOfTheMessages) {
    EXPECT_TRUE(m_touches.began({4, {10, 20}, 0.5f}));
    EXPECT_TRUE(m_touch.IsDown(4));
    EXPECT_EQ(m_touch.GetSlot(4).force, 0.5f);
    // The slots end at 4, and 256 would become 0 if it were cut to eight bits.
    for (const int id : {-1, 5, 256}) {
        EXPECT_FALSE(m_touches.began({id, {1, 1}}));
        m_touches.moved({id, {2, 2}});
        m_touches.ended({id, {2, 2}});
        m_touches.cancelled({id, {2, 2}});
    }
    EXPECT_TRUE(m_touch.IsDown(4));
    EXPECT_EQ(m_listener.heard, Heard());
}

TEST_F(Input, CountsARepeatingKeyOnce) {
    m_keys.pressed('a');
    m_keys.pressed('a');
    EXPECT_EQ(m_keyboard.GetKeysDown(), 1);
    m_keys.released('a');
    m_keys.released('a');
    EXPECT_EQ(m_keyboard.GetKeysDown(), 0);
    EXPECT_EQ(m_listener.heard, (Heard{{MSG_KEYDOWN, 'a', 0, 0}, {MSG_KEYUP, 'a', 0, 0}}));
}

TEST_F(Input, SendsPointerThenKeysThenCharacter) {
    // Set in the reverse order, so the order of the messages comes from ProcessInput alone. The
    // later ones carry the pointer's position.
    m_typing.SetCharacter('x');
    m_keyboard.SetKey(7, true);
    m_touch.SetPosition(0, 3, 4, 0);
    m_root.ProcessInput();
    EXPECT_EQ(m_listener.heard,
              (Heard{{MSG_MOVE, 0, 3, 4}, {MSG_KEYDOWN, 7, 3, 4}, {MSG_CHAR, 'x', 3, 4}}));
}

TEST(InputDevicePool, KnowsADeviceByItsNameInAnyCaseWhileItLives) {
    InputDevicePool& pool = *InputDevicePool::GetInstance();
    {
        MouseDevice mouse;
        pool.RegisterDevice(&mouse);
        EXPECT_EQ(pool.GetDevice("Mouse"), &mouse);
    }
    // The pool outlives the mouse, so the device has to leave it when it dies, or the pool would
    // keep a dangling pointer.
    EXPECT_EQ(pool.GetDevice("mouse"), nullptr);
}

}  // namespace
