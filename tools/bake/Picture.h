#pragma once

#include <string>
#include <string_view>

#include "bake/Files.h"
#include "bake/Image.h"

namespace bake {

/// A drawing, measured but not yet rendered.
struct Picture {
    /// What the game asks for.
    std::string name;
    fs::path source;
    /// Self-contained, so that a change to anything it includes shows as a change of this text.
    std::string svg;
    int width = 0;
    int height = 0;
    /// The frame grid, from the top element's `data-columns` and `data-rows`.
    int columns = 1;
    int rows = 1;

    bool HasFrames() const { return columns * rows > 1; }
};

/// Includes are resolved relative to `source`. Throws when the drawing is malformed, has no size
/// or refers to an id that it lacks.
Picture MakePicture(std::string name, const fs::path& source, std::string_view svg);

/// The picture in an SVG file, named after the file.
Picture ReadPicture(const fs::path& file);

/// The pixels, with the colour bled under their transparent edges.
Image Render(const Picture& picture);

}  // namespace bake
