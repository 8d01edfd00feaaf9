/*
 * Runs the passes over a tree of elements: each walks down from one element and is gated by the
 * flags of the element and of its entry in the parent. Input devices are read at the root, and the
 * input and render focus are stored there, so a request from anywhere below climbs up to it. The
 * links are bare pointers, which the destructor and RemoveChild must keep in step on both sides.
 * The walks allow for handlers that change the list of children during their turn.
 */
#include "shell/ui/UIElement.h"

#include <algorithm>
#include <optional>

#include "shell/input/InputDevicePool.h"
#include "shell/input/KeyboardDevice.h"
#include "shell/input/TouchDevice.h"
#include "shell/input/TypingDevice.h"

using namespace QLX;

namespace {

// Keeps a drawable from being listed, and so drawn, twice on the same side.
void AddOnce(Array<RenderNode*>& nodes, RenderNode* node) {
    if (nodes.IndexOf(node) < 0) nodes.Push(node);
}

// At most one message comes of a frame, and a press or a release outranks a movement. The position
// travels with each of them, so the movement is not lost.
std::optional<InputMessageType> GetPointerChange(const TouchDevice& touch) {
    if (touch.IsNewPress()) return MSG_PRESS;
    if (touch.IsNewRelease()) return MSG_RELEASE;
    if (touch.HasMoved()) return MSG_MOVE;
    return std::nullopt;
}

}  // namespace

UIElement::~UIElement() {
    // A parent that it has left may be gone already.
    if (m_isAttached) RemoveFromParent();
    // A child that has since been added to another parent keeps its link to that one. The others
    // are left with a null parent, on which RemoveFromParent does nothing when their own
    // destructors run.
    for (const Child& child : m_children) {
        if (child.element->m_parent == this) child.element->m_parent = nullptr;
    }
}

void UIElement::AddChild(UIElement* child, int flags) {
    child->m_parent = this;
    child->m_isAttached = true;
    if (const int index = FindChild(child); index >= 0) {
        m_children[index].flags = flags;
        return;
    }
    // Topmost entries stay together at the end of the list. With a, b and a topmost t, a plain c
    // goes in before t, and another topmost entry goes after it.
    const auto isTopmost = [](const Child& entry) { return (entry.flags & UI_TOPMOST) != 0; };
    const Child entry{child, flags};
    const Child* place = isTopmost(entry)
                             ? m_children.end()
                             : std::find_if(m_children.begin(), m_children.end(), isTopmost);
    m_children.Insert(static_cast<int>(place - m_children.begin()), entry);
}

void UIElement::RemoveChild(UIElement* child) {
    const int index = FindChild(child);
    if (index < 0) return;
    m_children.Remove(index);
    // If the child has been added elsewhere in the meantime, the flag speaks for its new parent.
    // Clearing it here would keep the child's destructor from leaving that parent.
    if (child->m_parent == this) child->m_isAttached = false;
}

void UIElement::RemoveChildren() {
    while (!m_children.IsEmpty()) RemoveChild(m_children.Last().element);
}

void UIElement::RemoveFromParent() {
    if (m_parent) m_parent->RemoveChild(this);
}

int UIElement::FindChild(const UIElement* child) const {
    for (int i = 0; i < m_children.GetCount(); ++i) {
        if (m_children[i].element == child) return i;
    }
    return -1;
}

bool UIElement::HasElement(const UIElement* element) const {
    return element == this ||
           std::any_of(m_children.begin(), m_children.end(), [element](const Child& child) {
               return child.element->HasElement(element);
           });
}

UIElement* UIElement::GetRoot() {
    return m_parent ? m_parent->GetRoot() : this;
}

void UIElement::AddRenderFront(RenderNode* node) {
    AddOnce(m_front, node);
}

void UIElement::AddRenderBack(RenderNode* node) {
    AddOnce(m_back, node);
}

void UIElement::RemoveRender(RenderNode* node) {
    const auto isNode = [node](const RenderNode* other) { return other == node; };
    m_front.RemoveIf(isNode);
    m_back.RemoveIf(isNode);
}

void UIElement::RemoveAllRenderObjects() {
    m_front.RemoveAll();
    m_back.RemoveAll();
}

void UIElement::SetFocus(UIElement* UIElement::*focus, UIElement* element) {
    // Only the root stores the focus. Every element on the way up clears its own, so one that was
    // a root before it got a parent keeps no stale focus, and the root stores null in place of
    // itself.
    this->*focus = m_parent || element == this ? nullptr : element;
    if (m_parent) m_parent->SetFocus(focus, element);
}

UIElement* UIElement::GetInputElement() {
    UIElement* root = GetRoot();
    return root->m_inputFocus ? root->m_inputFocus : root;
}

template <typename Visit>
void UIElement::ForEachChild(UIFlag pass, Visit visit) {
    // By index, because a child may add or remove entries during its turn.
    int next = 0;
    while (next < m_children.GetCount()) {
        // Copied before the visit, because a change to the list may move the entry it came from.
        // The count is read again in each round, so a child appended during the pass still gets
        // its turn in it.
        const Child child = m_children[next++];
        if (child.flags & pass) visit(*child.element);
    }
}

void UIElement::SimulateAll(float dt) {
    if (!IsFlagSet(UI_SIMULATE)) return;
    Simulate(dt);
    ForEachChild(UI_SIMULATE, [dt](UIElement& child) { child.SimulateAll(dt); });
}

void UIElement::FrameAll() {
    if (!IsFlagSet(UI_FRAME)) return;
    Frame();
    ForEachChild(UI_FRAME, [](UIElement& child) { child.FrameAll(); });
}

void UIElement::RenderAll(Renderer& renderer) {
    // Drawing starts at the focused element and passes over the flags and drawables of everything
    // above it. SetFocus never stores the root as its own focus, so this does not call itself
    // again.
    if (!m_parent && m_renderFocus) {
        m_renderFocus->RenderAll(renderer);
        return;
    }
    if (!IsFlagSet(UI_RENDER)) return;
    for (RenderNode* node : m_back) node->Render(renderer);
    Render(renderer);
    ForEachChild(UI_RENDER, [&renderer](UIElement& child) { child.RenderAll(renderer); });
    for (RenderNode* node : m_front) node->Render(renderer);
}

bool UIElement::ProcessMessageRecursive(const InputMessage& message) {
    if (!IsFlagSet(UI_INPUT)) return false;
    // Runs against the drawing order, so what is drawn on top is asked first.
    for (int i = m_children.GetCount() - 1; i >= 0; --i) {
        if (!m_children.IsValidIndex(i)) continue;  // a handler has removed entries
        const Child child = m_children[i];
        if ((child.flags & UI_INPUT) && child.element->ProcessMessageRecursive(message))
            return true;
    }
    return ProcessMessage(message);
}

void UIElement::ProcessInput() {
    // Below the root this does nothing, or else the same change would be sent more than once.
    if (m_parent) return;

    TouchDevice::Slot pointer;
    if (const auto* touch = FindInputDevice<TouchDevice>()) {
        pointer = touch->GetSlot();
        if (const auto change = GetPointerChange(*touch)) {
            SendPointerMessage({*change, 0, pointer.x, pointer.y});
        }
    }

    const auto send = [&](InputMessageType type, int index) {
        // The receiver is looked up for each message. A key handler that moves the focus thus
        // sends the next key of the same frame to the new element.
        GetInputElement()->ProcessMessageRecursive({type, index, pointer.x, pointer.y});
    };
    if (const auto* keyboard = FindInputDevice<KeyboardDevice>()) {
        for (int key = 0; key < keyboard->GetButtonCount(); ++key) {
            // Only keys whose state has changed are sent, so a held key gives one message.
            if (keyboard->IsDown(key) == keyboard->WasDown(key)) continue;
            send(keyboard->IsDown(key) ? MSG_KEYDOWN : MSG_KEYUP, key);
        }
    }
    if (const auto* typing = FindInputDevice<TypingDevice>(); typing && typing->GetButton(0) >= 0) {
        send(MSG_CHAR, typing->GetButton(0));
    }
}

void UIElement::SendPointerMessage(const InputMessage& message) {
    UIElement* receiver = GetInputElement();
    if (receiver->ProcessMessageRecursive(message)) return;
    // A handler that moved the focus without consuming the message passes it on.
    if (GetInputElement() != receiver) GetInputElement()->ProcessMessageRecursive(message);
}
