#pragma once

#include "framework/core/Array.h"
#include "framework/core/Vector.h"
#include "framework/graphics/RenderNode.h"
#include "shell/ui/InputMessage.h"

/// The passes that an element takes part in. Both its own flags and those of its entry in its
/// parent must allow a pass.
enum UIFlag : int {
    UI_SIMULATE = 1,
    UI_FRAME = 2,
    UI_INPUT = 4,
    UI_RENDER = 8,
    /// For an entry: drawn after the others, and offered input before them.
    UI_TOPMOST = 16,

    /// For a child that its parent draws by hand.
    UI_NO_RENDER = UI_SIMULATE | UI_FRAME | UI_INPUT,
    UI_DEFAULT = UI_NO_RENDER | UI_RENDER,
};

/// A node of the tree of screens and widgets. It owns neither its children nor its drawables:
/// subclasses hold those by value.
class UIElement : public QLX::RenderNode {
public:
    UIElement() = default;
    UIElement(const UIElement&) = default;
    UIElement& operator=(const UIElement&) = default;
    ~UIElement() override;

    void Render(QLX::Renderer& /*renderer*/) override {}
    virtual void Open(UIElement* /*parent*/) {}
    /// True consumes the message. The children have had their turn.
    virtual bool ProcessMessage(const InputMessage& /*message*/) { return false; }
    /// One fixed step of `dt` seconds.
    virtual void Simulate(float /*dt*/) {}
    /// Once for each drawn frame, after its steps.
    virtual void Frame() {}

    /// A child that is there already keeps its place and takes the new flags.
    void AddChild(UIElement* child, int flags = UI_DEFAULT);
    /// A removed child still knows its parent, and through it the root and the focus.
    void RemoveChild(UIElement* child);
    void RemoveChildren();
    void RemoveFromParent();
    UIElement* GetChild(int index) const { return m_children[index].element; }
    int GetChildCount() const { return m_children.GetCount(); }
    /// True for this element and everything below it.
    bool HasElement(const UIElement* element) const;

    void SetParent(UIElement* parent) { m_parent = parent; }
    UIElement* GetParent() const { return m_parent; }
    UIElement* GetRoot();

    /// Back drawables come before the element itself, front drawables after its children.
    void AddRenderFront(QLX::RenderNode* node);
    void AddRenderBack(QLX::RenderNode* node);
    void RemoveRender(QLX::RenderNode* node);
    void RemoveAllRenderObjects();

    void SetFlags(int flags) { m_flags = flags; }
    bool IsFlagSet(UIFlag flag) const { return (m_flags & flag) != 0; }

    /// Narrows the whole tree's input, or its drawing, to one element and what is below it. Null,
    /// or the root, widens it again.
    void SetInputFocus(UIElement* element) { SetFocus(&UIElement::m_inputFocus, element); }
    void SetRenderFocus(UIElement* element) { SetFocus(&UIElement::m_renderFocus, element); }
    UIElement* GetInputFocus() { return GetRoot()->m_inputFocus; }
    UIElement* GetRenderFocus() { return GetRoot()->m_renderFocus; }
    /// Where messages enter the tree: the input focus, or else the root.
    UIElement* GetInputElement();

    /// A rectangle whose meaning is the subclass's.
    void SetMinPos(const QLX::Vec3& pos) { m_minPos = pos; }
    void SetMaxPos(const QLX::Vec3& pos) { m_maxPos = pos; }
    const QLX::Vec3& GetMinPos() const { return m_minPos; }
    const QLX::Vec3& GetMaxPos() const { return m_maxPos; }

    /// The passes over the tree: the element first, then its children in order.
    void SimulateAll(float dt);
    void FrameAll();
    void RenderAll(QLX::Renderer& renderer);
    /// On a root, turns what changed in the input devices into messages.
    void ProcessInput();
    /// Offers the message to the children, last first, and then to this element.
    bool ProcessMessageRecursive(const InputMessage& message);

private:
    struct Child {
        UIElement* element = nullptr;
        int flags = 0;
    };

    int FindChild(const UIElement* child) const;
    template <typename Visit>
    void ForEachChild(UIFlag pass, Visit visit);
    void SetFocus(UIElement* UIElement::*focus, UIElement* element);
    void SendPointerMessage(const InputMessage& message);

    QLX::Array<Child> m_children;
    QLX::Array<QLX::RenderNode*> m_front;
    QLX::Array<QLX::RenderNode*> m_back;
    UIElement* m_parent = nullptr;
    bool m_isAttached = false;          ///< Whether the parent still has it among its children.
    UIElement* m_inputFocus = nullptr;  ///< Kept by the root only, like the render focus.
    UIElement* m_renderFocus = nullptr;
    QLX::Vec3 m_minPos;
    QLX::Vec3 m_maxPos;
    int m_flags = UI_DEFAULT;
};
