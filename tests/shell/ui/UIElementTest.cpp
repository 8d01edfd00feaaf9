/*
 * Checks the element tree with probes that write their letter into one shared log, so that a
 * string shows which elements a pass reached and in what order. Children are drawn from first to
 * last with the topmost ones after the others, and input is offered the other way round until one
 * consumes it. A focus narrows its pass to the element that holds it and what lies below.
 */
#include <functional>
#include <memory>
#include <string>

#include "shell/ui/ModalElement.h"
#include "support/Stage.h"

namespace {

/// Writes its name into a log whenever a pass reaches it.
struct Probe : ModalElement {
    Probe(char letter, std::string& sharedLog) : name(letter), log(sharedLog) {}

    void Render(QLX::Renderer& /*renderer*/) override { log += name; }
    void Simulate(float /*dt*/) override { log += name; }
    void Frame() override { log += name; }
    bool ProcessMessage(const InputMessage& /*message*/) override {
        log += name;
        return onMessage();
    }
    using ModalElement::Dismiss;
    using ModalElement::Present;
    using ModalElement::TakeRenderFocus;

    char name;
    std::string& log;
    std::function<bool()> onMessage = [] { return false; };
};

class UITree : public Stage {
protected:
    std::string Drawn() {
        m_log.clear();
        m_root.RenderAll(m_canvas.GetRenderer());
        return m_log;
    }
    std::string Offered() {
        m_log.clear();
        Press(0, 0);
        // Copied before the touch is cleared, so that nothing sent by the clearing can get into
        // the result.
        std::string pressed = m_log;
        m_touch.ClearState();
        return pressed;
    }

    // Declared before the probes, which keep a reference to it, so that it outlives them.
    std::string m_log;
    Probe m_a{'a', m_log}, m_b{'b', m_log}, m_c{'c', m_log}, m_d{'d', m_log};
};

TEST_F(UITree, AnElementMayOutliveAParentThatItHasLeft) {
    // The sanitizers see it if the child reaches for the parent.
    UIElement child;
    // Declared after the child, so it dies first, while the child still holds its address.
    const auto parent = std::make_unique<UIElement>();
    parent->AddChild(&child);
    child.RemoveFromParent();
    EXPECT_EQ(child.GetParent(), parent.get());
}

TEST_F(UITree, DrawsTopmostChildrenLastAndOffersThemInputFirst) {
    m_root.AddChild(&m_a);
    m_root.AddChild(&m_b, UI_DEFAULT | UI_TOPMOST);
    m_root.AddChild(&m_c);
    m_root.AddChild(&m_d, UI_DEFAULT | UI_TOPMOST);
    EXPECT_EQ(Drawn(), "acbd");
    EXPECT_EQ(Offered(), "dbca");

    m_root.AddChild(&m_a, UI_DEFAULT | UI_TOPMOST);
    EXPECT_EQ(Drawn(), "acbd") << "an entry keeps its place";
    m_b.onMessage = [] { return true; };
    EXPECT_EQ(Offered(), "db");
}

TEST_F(UITree, DrawsBackDrawablesThenItselfThenChildrenThenFrontDrawables) {
    m_root.AddChild(&m_a);
    m_a.AddRenderFront(&m_b);
    m_a.AddRenderFront(&m_b);
    m_a.AddChild(&m_c);
    m_a.AddRenderBack(&m_d);
    EXPECT_EQ(Drawn(), "dacb");
    m_a.RemoveRender(&m_d);
    EXPECT_EQ(Drawn(), "acb");
}

TEST_F(UITree, SkipsASubtreeThatItsOwnOrItsEntrysFlagsExclude) {
    const std::pair<UIFlag, std::function<void()>> passes[] = {
        {UI_SIMULATE, [&] { m_root.SimulateAll(0); }},
        {UI_FRAME, [&] { m_root.FrameAll(); }},
        {UI_INPUT, [&] { m_root.ProcessMessageRecursive({}); }},
        {UI_RENDER, [&] { m_root.RenderAll(m_canvas.GetRenderer()); }}};
    m_b.AddChild(&m_c);
    for (const auto& [flag, run] : passes) {
        // The entry of a lacks the flag, b itself lacks it and so hides its child c, and the entry
        // of d has nothing else. Adding a child again replaces the flags of its entry, which lets
        // the loop reuse all of them.
        m_root.AddChild(&m_a, UI_DEFAULT & ~flag);
        m_root.AddChild(&m_b);
        m_b.SetFlags(UI_DEFAULT & ~flag);
        m_root.AddChild(&m_d, flag);
        m_log.clear();
        run();
        EXPECT_EQ(m_log, "d") << flag;
    }
}

TEST_F(UITree, SurvivesAHandlerThatRemovesItsSiblings) {
    for (Probe* child : {&m_a, &m_b, &m_c}) m_root.AddChild(child);
    // As the last child, c hears the press first. The pass must then not go on to a and b, which
    // have left the tree.
    m_c.onMessage = [&] {
        m_root.RemoveChildren();
        return false;
    };
    EXPECT_EQ(Offered(), "c");
}

TEST_F(UITree, PassesAnUnconsumedPressOnToANewFocus) {
    m_root.AddChild(&m_a);
    m_a.onMessage = [&] {
        m_b.Present(m_root);
        return false;
    };
    // The press reaches a, which puts up b but does not consume it, so b hears it too. The next
    // press goes to b alone.
    EXPECT_EQ(Offered(), "ab");
    EXPECT_EQ(Offered(), "b");
}

TEST_F(UITree, NestedModalsHandTheFocusBackInTurn) {
    m_root.AddChild(&m_a);
    m_b.Present(m_root);
    m_b.TakeRenderFocus();
    m_c.Present(m_b);
    // The second Present must not take the focus that c already holds for the one to hand back.
    m_c.Present(m_b);
    EXPECT_TRUE(m_b.HasInputFocusWithin());
    EXPECT_EQ(Drawn(), "bc");
    EXPECT_EQ(Offered(), "c");

    m_c.Dismiss();
    EXPECT_EQ(Offered(), "b");
    m_b.Dismiss();
    EXPECT_EQ(Drawn(), "a");
    EXPECT_EQ(m_root.GetInputFocus(), nullptr);
}

TEST_F(UITree, FocusOnTheRootIsNoFocus) {
    m_root.AddChild(&m_a);
    m_a.SetRenderFocus(&m_root);
    EXPECT_EQ(m_a.GetRenderFocus(), nullptr);
}

TEST_F(UITree, ParentAndChildMayDieInEitherOrder) {
    {
        UIElement middle;
        m_root.AddChild(&middle);
        middle.AddChild(&m_a);
    }
    // The element in the middle died before its parent and its child and had to undo both links.
    EXPECT_EQ(m_root.GetChildCount(), 0);
    EXPECT_EQ(m_a.GetParent(), nullptr);
}

}  // namespace
