/*
 * Copies screen pixels into a Surface at once, or asks the engine to save a frame under a numbered
 * name.
 */
#include "framework/graphics/ScreenCapture.h"

#include "framework/core/CString.h"
#include "framework/core/Color.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Surface.h"
#include "platform/engine/Engine.h"

namespace QLX {

void CaptureScreen(int x, int y, int width, int height, Surface& surface) {
    surface.Reformat(width, height, kFormatARGB32);
    Array<uint8_t> pixels;
    pixels.Resize(surface.GetWidth() * surface.GetHeight() * Graphics::kScreenPixelSize);
    Graphics::Ref().GetScreenPixels(x, y, width, height, pixels.GetData());

    // The pointer runs on from row to row because this buffer has no padding, while SetColor
    // allows for the surface's padded rows.
    const uint8_t* rgb = pixels.GetData();
    for (int row = 0; row < surface.GetHeight(); ++row) {
        for (int column = 0; column < surface.GetWidth(); ++column) {
            surface.SetColor(column, row, PackColor(rgb[0], rgb[1], rgb[2]));
            rgb += Graphics::kScreenPixelSize;
        }
    }
}

void SaveScreenShot() {
    // The count lives as long as the process, so a new run starts at 0 again; after 999 the name
    // grows to four digits.
    static int count = 0;
    CString<char> name;
    name.Format("screen%03d.png", count++);
    engine::Engine::Get().CaptureFrame(name.GetString(), ScreenShotCallback);
}

}  // namespace QLX
