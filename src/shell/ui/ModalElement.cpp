/*
 * Lets an element borrow the input and render focus and hand each back to whoever had it. Taking a
 * focus first remembers its holder; Dismiss returns what is still held and then leaves the parent.
 */
#include "shell/ui/ModalElement.h"

void ModalElement::Present(UIElement& parent, int flags) {
    parent.AddChild(this, flags);
    TakeInputFocus();
}

void ModalElement::Dismiss() {
    ReturnInputFocus();
    ReturnRenderFocus();
    RemoveFromParent();
}

void ModalElement::RememberInputFocus() {
    // Without this check, taking the focus twice would make the element remember itself and never
    // give the focus back.
    if (!HoldsInputFocus()) m_previousInputFocus = GetInputFocus();
}

void ModalElement::RememberRenderFocus() {
    if (GetRenderFocus() != this) m_previousRenderFocus = GetRenderFocus();
}

void ModalElement::TakeInputFocus() {
    RememberInputFocus();
    SetInputFocus(this);
}

void ModalElement::TakeRenderFocus() {
    RememberRenderFocus();
    SetRenderFocus(this);
}

void ModalElement::ReturnInputFocus() {
    if (HoldsInputFocus()) SetInputFocus(m_previousInputFocus);
}

void ModalElement::ReturnRenderFocus() {
    if (GetRenderFocus() == this) SetRenderFocus(m_previousRenderFocus);
}
