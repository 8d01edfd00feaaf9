#pragma once

#include "shell/ui/UIElement.h"

/// A screen or popup that borrows the focus while it is open and gives it back when it closes.
class ModalElement : public UIElement {
public:
    bool HoldsInputFocus() { return GetInputFocus() == this; }
    /// Also true while something inside it, such as its popup, has the focus.
    bool HasInputFocusWithin() { return HasElement(GetInputFocus()); }

protected:
    /// Joins `parent` and takes the input focus.
    void Present(UIElement& parent, int flags = UI_DEFAULT);
    /// Gives back each focus that it holds, and leaves its parent.
    void Dismiss();

    /// Notes who has the focus now, unless that is this element.
    void RememberInputFocus();
    void RememberRenderFocus();
    /// Remembers, then takes. With the render focus nothing else in the tree is drawn.
    void TakeInputFocus();
    void TakeRenderFocus();
    /// Only when this element holds it.
    void ReturnInputFocus();
    void ReturnRenderFocus();

private:
    UIElement* m_previousInputFocus = nullptr;
    UIElement* m_previousRenderFocus = nullptr;
};
