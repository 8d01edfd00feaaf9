#pragma once

#include "shell/ui/UIElement.h"

/// Visits an element and everything below it.
void ForEachElement(const UIElement& element, const auto& visit) {
    visit(element);
    for (int i = 0; i < element.GetChildCount(); ++i) ForEachElement(*element.GetChild(i), visit);
}
