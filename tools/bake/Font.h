#pragma once

#include <string>
#include <vector>

#include "bake/Texture.h"
#include "bake/Xml.h"

namespace bake {

/// A <Font> of fonts.xml, where each field is explained. Lengths are in pixels.
struct FontStyle {
    std::string name;
    fs::path typeface;
    double size = 0;
    double headroom = 0;
    double lineSpacing = 0;
    double tracking = 0;
    std::string colour;
    double outline = 0;
    double shadow = 0;
    std::string doubled;
};

FontStyle ReadFontStyle(const XmlElement& element);

/// Bitmap fonts whose glyphs share one texture.
struct FontSheet {
    Texture texture;
    /// The metrics, glyph and kerning records of each font, as the game reads them.
    std::vector<std::string> fontFiles;
};

FontSheet MakeFontSheet(std::string name, const std::vector<FontStyle>& styles);

}  // namespace bake
