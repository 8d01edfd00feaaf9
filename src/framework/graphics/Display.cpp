/*
 * Keeps the frame size in two globals shared by the setter and getters; both read 0 until it is
 * set.
 */
#include "framework/graphics/Display.h"

namespace QLX {
namespace {

int g_displayWidth = 0;
int g_displayHeight = 0;

}  // namespace

void SetDisplaySize(int width, int height) {
    g_displayWidth = width;
    g_displayHeight = height;
}

int GetDisplayWidth() {
    return g_displayWidth;
}

int GetDisplayHeight() {
    return g_displayHeight;
}

}  // namespace QLX
